#include "converter/services/errors.h"

#include "platform/norvan/data_access.h"

#include <memory>

void ThrowLastDBError()
{
    throw new DAException(nvGetLastDBError());
}

CString TakeErrorMessage()
{
    try {
        throw;
    } catch (const CString& text) {
        return text;
    } catch (const DAException* error) {
        return std::unique_ptr<const DAException>(error)->GetText();
    } catch (...) {
        return L"Неизвестная ошибка!";
    }
}
