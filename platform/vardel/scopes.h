/// Owners for what the host's 2D API opens and closes in pairs. Each is false when the host refused to open.
#pragma once

#include <utility>

#include "platform/vardel/api2d.h"

/// While the host's edit mode is on, the objects inside a macro object are changed in that object's own frame.
inline bool HostEditModeOn()
{
    return SetEditMode(1) != 0;
}

inline void HostEditModeOff()
{
    SetEditMode(0);
}

namespace host {

/// Owns a reference and gives it back through `close`.
template <auto close>
class Owned {
public:
    explicit Owned(HostRef reference = 0) : m_reference(reference) {}
    Owned(Owned&& other) noexcept : m_reference(other.Release()) {}
    Owned& operator=(Owned other) noexcept
    {
        std::swap(m_reference, other.m_reference);
        return *this;
    }
    ~Owned()
    {
        if (m_reference != 0)
            close(m_reference);
    }

    explicit operator bool() const { return m_reference != 0; }
    HostRef Get() const { return m_reference; }
    HostRef Release() { return std::exchange(m_reference, 0); }

private:
    HostRef m_reference;
};

using OwnedArray = Owned<DeleteDynamicArray>;
using OwnedDocument = Owned<CloseHostDocument>;
/// An object, or a group with its members.
using OwnedObject = Owned<DeleteDocObject>;

/// A group that collects new objects for as long as the scope lives. The group outlives it.
class GroupScope {
public:
    explicit GroupScope(GroupKind kind) : m_group(BeginGroup(kind)) {}
    GroupScope(const GroupScope&) = delete;
    GroupScope& operator=(const GroupScope&) = delete;
    ~GroupScope()
    {
        if (m_group != 0)
            EndGroup();
    }

    explicit operator bool() const { return m_group != 0; }
    HostRef Get() const { return m_group; }

private:
    HostRef m_group;
};

inline HostRef MakeEmptyGroup(GroupKind kind)
{
    return GroupScope(kind).Get();
}

/// The host's edit mode, on for as long as the scope lives.
class EditModeScope {
public:
    EditModeScope() : m_on(HostEditModeOn()) {}
    EditModeScope(const EditModeScope&) = delete;
    EditModeScope& operator=(const EditModeScope&) = delete;
    ~EditModeScope() { HostEditModeOff(); }

    explicit operator bool() const { return m_on; }

private:
    bool m_on;
};

} // namespace host
