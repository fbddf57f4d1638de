#pragma once

#include <windows.h>

/// The reference count of a COM object of ours that belongs to its references. A release at a count of 0 deletes the
/// owner too: an object that was handed out before anyone took a reference is not left behind.
class cReferenceCount {
public:
    ULONG AddRef() { return ++m_count; }

    /// The count left; with the last reference the owner is deleted, and so is this count.
    template <class Owner>
    ULONG Release(Owner* owner)
    {
        if (m_count > 1)
            return --m_count;
        delete owner;
        return 0;
    }

private:
    ULONG m_count = 0;
};
