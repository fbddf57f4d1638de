#pragma once

#include "platform/vardel/api3d/interfaces.h"
#include "standin/host/model/gate.h"

namespace standin {

/// The reference count of a 3D interface. A new one has the one reference that goes to the caller.
template <class Interface>
class Counted3D : public Interface {
public:
    virtual ~Counted3D() = default;

    ULONG __stdcall AddRef() override { return ++m_references; }
    ULONG __stdcall Release() override
    {
        const ULONG left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

private:
    ULONG m_references = 1;
    LiveInterface m_live;
};

/// A call that answers with a text that its interface keeps; a failure gives the empty text.
template <class Body>
const wchar_t* TextCall(std::string_view call, Body&& body) noexcept
{
    return HostCall<const wchar_t*>(call, L"", [&] { return body().c_str(); });
}

inline std::wstring RequiredText(const wchar_t* text)
{
    return &Required(text);
}

} // namespace standin
