#pragma once

#include "platform/framework/com_error.h"
#include "platform/vardel/automation/com_values.h"
#include "platform/vardel/automation/interface_id.h"

#include <concepts>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

/// Owns one reference to a COM interface, and calls it with error checking:
///
///     const auto document = application.Get(&IApplication::GetActiveDocument).As<IDocument2D>();
///     item.Call(&ITextItem::SetText, Bstr(text));
template <class T>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    /// Adds a reference of its own.
    explicit ComPtr(T* object) : m_object(object)
    {
        if (m_object)
            m_object->AddRef();
    }
    ComPtr(const ComPtr& other) : ComPtr(other.m_object) {}
    ComPtr(ComPtr&& other) noexcept : m_object(other.Detach()) {}
    template <std::derived_from<T> Derived>
    ComPtr(ComPtr<Derived> other) : m_object(other.Detach())
    {
    }
    ComPtr& operator=(ComPtr other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~ComPtr() { Reset(); }

    /// Takes over a reference that the caller was given.
    static ComPtr Adopt(T* object)
    {
        ComPtr owner;
        owner.m_object = object;
        return owner;
    }

    T* Raw() const { return m_object; }
    T* operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

    void Reset()
    {
        if (T* object = Detach())
            object->Release();
    }
    T* Detach() { return std::exchange(m_object, nullptr); }
    /// Releases the interface and gives the address that an out parameter fills.
    T** Put()
    {
        Reset();
        return &m_object;
    }
    void** PutVoid() { return reinterpret_cast<void**>(Put()); }

    /// Another interface of the object: null when there is no object or it has no such interface, a ComError when
    /// the query fails in any other way.
    template <class Other>
    ComPtr<Other> As(const IID& iid = IidOf<Other>()) const
    {
        ComPtr<Other> other;
        if (!m_object)
            return other;
        const HRESULT result = m_object->QueryInterface(iid, other.PutVoid());
        if (result != E_NOINTERFACE)
            ThrowIfFailed(result, iid);
        return other;
    }

    /// Calls a method. A ComError when it fails, or when there is no object.
    template <class Interface, class... Parameters, class... Arguments>
    void Call(HRESULT (STDMETHODCALLTYPE Interface::*method)(Parameters...), Arguments&&... arguments) const
    {
        const HRESULT result = m_object ? (m_object->*method)(std::forward<Arguments>(arguments)...) : E_POINTER;
        ThrowIfFailed(result, IidOf<T>());
    }

    /// Calls a method whose last parameter receives its result, and returns that result in its owner: a ComPtr, a
    /// Bstr, a ComVariant or the plain number.
    template <class Interface, class... Parameters, class... Arguments>
    auto Get(HRESULT (STDMETHODCALLTYPE Interface::*method)(Parameters...), Arguments&&... arguments) const
    {
        using Result = std::remove_pointer_t<std::tuple_element_t<sizeof...(Arguments), std::tuple<Parameters...>>>;
        auto result = OwnerOf<Result>();
        if constexpr (std::is_arithmetic_v<Result>)
            Call(method, std::forward<Arguments>(arguments)..., &result);
        else
            Call(method, std::forward<Arguments>(arguments)..., result.Put());
        return result;
    }

private:
    template <class Result>
    static auto OwnerOf()
    {
        if constexpr (std::is_same_v<Result, BSTR>)
            return Bstr();
        else if constexpr (std::is_same_v<Result, VARIANT>)
            return ComVariant();
        else if constexpr (std::is_pointer_v<Result>)
            return ComPtr<std::remove_pointer_t<Result>>();
        else
            return Result{};
    }

    T* m_object = nullptr;
};
