#pragma once

#include "platform/framework/text.h"

#include <memory>
#include <optional>

/// Base of the framework's errors: something that can tell the user what went wrong.
class CException {
public:
    virtual ~CException() = default;

    virtual CString GetText() const = 0;

    /// Copies the text, terminated, into a buffer of that many characters; false when it does not fit.
    bool GetErrorMessage(wchar_t* buffer, unsigned size) const
    {
        const CString text = GetText();
        if (!buffer || static_cast<unsigned>(text.GetLength()) >= size)
            return false;
        *std::copy(text.begin(), text.end(), buffer) = L'\0';
        return true;
    }
};

/// What the exception being handled says, when it is a thrown text or one of the framework's errors of type `Error`
/// (by reference, or by pointer, which is then deleted); none for anything else. Call it only inside a catch block.
template <class Error = CException>
std::optional<CString> DescribeCurrentException()
{
    try {
        throw;
    } catch (const CString& text) {
        return text;
    } catch (const Error& error) {
        return error.GetText();
    } catch (const Error* error) {
        return std::unique_ptr<const Error>(error)->GetText();
    } catch (...) {
        return std::nullopt;
    }
}
