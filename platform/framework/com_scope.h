#pragma once

#include <ole2.h>

/// Keeps COM initialised on this thread for as long as it lives; with Kind::Ole, all of OLE, which the shell's
/// resizable folder browser needs. Where the thread had it already, in whatever way, that stays.
class cComScope {
public:
    enum class Kind { Com, Ole };

    explicit cComScope(Kind kind = Kind::Com)
        : m_kind(kind), m_initialised(SUCCEEDED(kind == Kind::Ole ? ::OleInitialize(nullptr) : ::CoInitialize(nullptr)))
    {
    }
    cComScope(const cComScope&) = delete;
    cComScope& operator=(const cComScope&) = delete;
    ~cComScope()
    {
        if (!m_initialised)
            return;
        if (m_kind == Kind::Ole)
            ::OleUninitialize();
        else
            ::CoUninitialize();
    }

private:
    Kind m_kind;
    bool m_initialised;
};
