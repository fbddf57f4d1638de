#include "standin/host/automation/late_bound.h"

#include <algorithm>

namespace standin {

HRESULT LateBound::Invoke(DISPID id, REFIID, LCID, WORD kind, DISPPARAMS* parameters, VARIANT* result,
                          EXCEPINFO* exception, UINT*)
{
    const auto members = Members();
    const auto member = std::ranges::find_if(members, [&](const Member& m) { return m.id == id && (m.kind & kind); });
    if (member == members.end())
        return DISP_E_MEMBERNOTFOUND;

    const HRESULT outcome = ComCall(member->name, [&] {
        ComVariant value = member->call(*this, member->name, Required(parameters));
        if (result)
            *result = value.Detach();
    });
    if (SUCCEEDED(outcome))
        return outcome;
    OnFailure(id);
    if (!exception)
        return outcome;
    *exception = {};
    exception->scode = outcome;
    return DISP_E_EXCEPTION;
}

} // namespace standin
