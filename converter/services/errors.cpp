#include "converter/services/errors.h"

#include "platform/norvan/data_access.h"

void ThrowLastDBError()
{
    throw new DAException(nvGetLastDBError());
}

CString TakeErrorMessage()
{
    return DescribeCurrentException<DAException>().value_or(L"Неизвестная ошибка!");
}
