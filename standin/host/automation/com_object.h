/// The plumbing that all the host's automation objects share.
#pragma once

#include <string>

#include "platform/vardel/automation/com_ptr.h"
#include "standin/host/model/gate.h"

namespace standin {

/// A counted object with the given interfaces. It has no type information and, unless it overrides Invoke, is called
/// through its tables only.
template <class First, class... Others>
class ComObject : public First, public Others... {
public:
    virtual ~ComObject() = default;

    IDispatch* Dispatch() { return static_cast<First*>(this); }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = FindInterface(iid);
        if (!*object)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }

    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return DISP_E_MEMBERNOTFOUND;
    }

protected:
    /// A further identifier that the first interface goes by, such as that of its base.
    virtual IID AlsoKnownAs() const { return IID_IDispatch; }

private:
    void* FindInterface(REFIID iid)
    {
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IidOf<First>() || iid == AlsoKnownAs())
            return Dispatch();
        void* found = nullptr;
        ((found = iid == IidOf<Others>() ? static_cast<Others*>(this) : found), ...);
        return found;
    }

    ULONG m_references = 0;
    LiveInterface m_live;
};

template <class T, class... Arguments>
ComPtr<T> Make(Arguments&&... arguments)
{
    return ComPtr<T>(new T(std::forward<Arguments>(arguments)...));
}

/// Runs the body of an interface's method, which fails when the gate says so or the body throws.
template <class Body>
HRESULT ComCall(std::string_view call, Body&& body) noexcept
{
    return HostCall(call, E_FAIL, [&] { return body(), S_OK; });
}

/// The same for a method with a result: a number, a text, a ComVariant or a ComPtr, which may be null.
template <class Result, class Body>
HRESULT ComCall(std::string_view call, Result* result, Body&& body) noexcept
{
    if (!result)
        return E_POINTER;
    *result = {};
    return ComCall(call, [&] {
        auto value = body();
        if constexpr (std::is_same_v<Result, BSTR>)
            *result = Bstr(value).Detach();
        else if constexpr (std::is_same_v<Result, VARIANT_BOOL>)
            *result = value ? VARIANT_TRUE : VARIANT_FALSE;
        else if constexpr (std::is_arithmetic_v<Result>)
            *result = value;
        else
            *result = value.Detach();
    });
}

inline std::wstring TextOf(BSTR text)
{
    return std::wstring(Bstr::View(text));
}

} // namespace standin
