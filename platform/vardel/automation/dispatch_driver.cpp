/*
 * Turns calls by dispatch identifier into IDispatch::Invoke. Methods, property reads and property
 * writes go through one private routine, which reverses the arguments, makes the call and raises a
 * ComError on failure. Results come back in an owning ComVariant.
 */
#include "platform/vardel/automation/dispatch_driver.h"

#include <iterator>
#include <vector>

namespace {

/// Frees the texts of a raised automation exception and gives its result code.
HRESULT TakeResult(EXCEPINFO& exception)
{
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);
    // A server may fill wCode instead of scode; the general code then keeps the failure from
    // passing as success.
    return FAILED(exception.scode) ? exception.scode : DISP_E_EXCEPTION;
}

} // namespace

ComVariant DispatchDriver::Call(DISPID member, Arguments arguments) const
{
    return Invoke(member, DISPATCH_METHOD, arguments);
}

ComPtr<IDispatch> DispatchDriver::CallForObject(DISPID member, Arguments arguments) const
{
    // The new ComPtr takes its own reference before the temporary result releases the one it
    // holds.
    return ComPtr<IDispatch>(Call(member, arguments).AsObject());
}

ComVariant DispatchDriver::GetProperty(DISPID member) const
{
    return Invoke(member, DISPATCH_PROPERTYGET, {});
}

void DispatchDriver::SetProperty(DISPID member, const ComVariant& value) const
{
    Invoke(member, DISPATCH_PROPERTYPUT, {value});
}

ComVariant DispatchDriver::Invoke(DISPID member, WORD kind, Arguments arguments) const
{
    if (!m_object)
        throw ComError(E_POINTER, IID_IDispatch);

    // Automation takes the arguments last to first, and only borrows them.
    std::vector<VARIANT> reversed(std::rbegin(arguments), std::rend(arguments));
    DISPID valueName = DISPID_PROPERTYPUT;
    const bool isPut = kind == DISPATCH_PROPERTYPUT;
    // A property write must name its value DISPID_PROPERTYPUT, so it has one named argument; other
    // calls have none.
    DISPPARAMS parameters{reversed.data(), isPut ? &valueName : nullptr, static_cast<UINT>(reversed.size()), isPut};

    ComVariant value;
    EXCEPINFO exception{};
    const HRESULT result = m_object->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters,
                                            isPut ? nullptr : &value, &exception, nullptr);
    ThrowIfFailed(result == DISP_E_EXCEPTION ? TakeResult(exception) : result, IID_IDispatch);
    return value;
}
