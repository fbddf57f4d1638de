#pragma once

#include "platform/vardel/automation/com_ptr.h"

#include <initializer_list>

/// Holds an automation object and calls its members by dispatch identifier. A call that fails, or one made while no
/// object is held, raises a ComError. Copies share the object.
class DispatchDriver {
public:
    DispatchDriver() = default;
    explicit DispatchDriver(ComPtr<IDispatch> object) : m_object(std::move(object)) {}

    explicit operator bool() const { return static_cast<bool>(m_object); }
    IDispatch* Object() const { return m_object.Raw(); }

protected:
    using Arguments = std::initializer_list<ComVariant>;

    ComVariant Call(DISPID member, Arguments arguments = {}) const;
    ComPtr<IDispatch> CallForObject(DISPID member, Arguments arguments = {}) const;
    ComVariant GetProperty(DISPID member) const;
    void SetProperty(DISPID member, const ComVariant& value) const;

private:
    ComVariant Invoke(DISPID member, WORD kind, Arguments arguments) const;

    ComPtr<IDispatch> m_object;
};
