#pragma once

#include "platform/framework/text.h"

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
