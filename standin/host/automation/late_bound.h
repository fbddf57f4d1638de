/// Objects that are called by dispatch identifier. Each lists its members in a table; the arguments are checked and
/// converted by the signatures of the member functions.
#pragma once

#include <span>
#include <tuple>
#include <utility>

#include "standin/host/automation/com_object.h"

namespace standin {

class LateBound : public ComObject<IDispatch> {
public:
    /// A member that the gate fails, or that is called wrongly, raises an automation error. One that the host refuses
    /// answers 0, false or null, and raises only when it has no result.
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD kind, DISPPARAMS* parameters, VARIANT* result,
                                     EXCEPINFO* exception, UINT*) final;

protected:
    struct Member {
        DISPID id;
        const char* name;
        ComVariant (*call)(LateBound& object, const char* name, const DISPPARAMS& parameters);
        WORD kind = DISPATCH_METHOD;
    };

    virtual std::span<const Member> Members() const = 0;
    /// After a call that raised an error.
    virtual void OnFailure(DISPID) {}

    /// The `call` of a Member.
    template <auto function>
    static ComVariant Bind(LateBound& object, const char* name, const DISPPARAMS& parameters)
    {
        return Call(function, object, name, parameters);
    }

private:
    template <class Self, class Result, class... Parameters>
    static ComVariant Call(Result (Self::*function)(Parameters...), LateBound& object, const char* name,
                           const DISPPARAMS& parameters)
    {
        Require(parameters.cArgs == sizeof...(Parameters), "wrong number of arguments");
        const auto arguments = [&]<std::size_t... index>(std::index_sequence<index...>)
        {
            // Automation passes the arguments last to first.
            return std::tuple<Self&, Parameters...>(
                static_cast<Self&>(object),
                FromVariant<Parameters>(parameters.rgvarg[parameters.cArgs - 1 - index])...);
        }
        (std::index_sequence_for<Parameters...>());
        const auto run = [&] { return std::apply(function, arguments); };
        if constexpr (std::is_void_v<Result>)
            return run(), ComVariant();
        else
            return ToVariant(standin::Guarded(name, Result{}, run));
    }

    template <class T>
    static T FromVariant(const VARIANT& argument)
    {
        const ComVariant value(argument);
        if constexpr (std::is_same_v<T, bool>) {
            return value.AsBool();
        } else if constexpr (std::is_same_v<T, long>) {
            return value.AsLong();
        } else if constexpr (std::is_same_v<T, double>) {
            return value.AsDouble();
        } else if constexpr (std::is_same_v<T, std::wstring>) {
            return TextOf(value.AsText());
        } else if constexpr (std::is_same_v<T, ComVariant>) {
            return value;
        } else if constexpr (std::is_same_v<T, double*>) {
            Require(value.vt == (VT_R8 | VT_BYREF), "not the address of a real");
            return value.pdblVal;
        } else {
            return dynamic_cast<T>(value.AsObject());
        }
    }

    template <class T>
    static ComVariant ToVariant(const T& result)
    {
        if constexpr (requires { result->Dispatch(); })
            return result ? result->Dispatch() : nullptr;
        else if constexpr (requires { result.Raw(); })
            return static_cast<IDispatch*>(result.Raw());
        else if constexpr (std::is_same_v<T, std::wstring>)
            return std::wstring_view(result);
        else
            return result;
    }
};

} // namespace standin
