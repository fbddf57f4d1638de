#pragma once

#include "platform/framework/exception.h"
#include "platform/framework/format.h"

/// An error that ends the conversion of a base. It is thrown by pointer, and its catcher deletes it.
class DAException : public CException {
public:
    explicit DAException(CString message) : m_message(std::move(message)) {}

    CString GetText() const override { return m_message; }

private:
    CString m_message;
};

template <class... Arguments>
[[noreturn]] void ThrowDAException(std::wstring_view format, const Arguments&... arguments)
{
    throw new DAException(Format(format, arguments...));
}

/// Throws the data-access library's message about its last failure.
[[noreturn]] void ThrowLastDBError();

/// Takes the result of an operation of IDbEditor.
inline void CheckDb(bool succeeded)
{
    if (!succeeded)
        ThrowLastDBError();
}

/// The message of whatever is being caught; a DAException is deleted. Only for a catch block.
CString TakeErrorMessage();
