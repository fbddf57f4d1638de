#pragma once

#include <objbase.h>

/// Keeps COM initialised on this thread. Where the host has initialised it already, in whatever way, that stays.
class cComScope {
public:
    cComScope() : m_initialised(SUCCEEDED(::CoInitialize(nullptr))) {}
    cComScope(const cComScope&) = delete;
    cComScope& operator=(const cComScope&) = delete;
    ~cComScope()
    {
        if (m_initialised)
            ::CoUninitialize();
    }

private:
    bool m_initialised;
};
