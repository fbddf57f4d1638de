#include "standin/host/automation/received_arguments.h"

#include "standin/host/model/document.h"
#include "standin/host/steering_automation.h"

#include <utility>

namespace standin {
namespace {

bool receiving = false;
std::vector<ReceivedArgument> received;

ReceivedArgument Kept(const char* call, const VARIANT& argument)
{
    ReceivedArgument kept{.call = call, .type = argument.vt};
    switch (argument.vt) {
    case VT_BOOL:
        kept.value = argument.boolVal;
        break;
    case VT_I2:
        kept.value = argument.iVal;
        break;
    case VT_I4:
        kept.value = argument.lVal;
        break;
    case VT_INT:
        kept.value = argument.intVal;
        break;
    case VT_R4:
        kept.real = argument.fltVal;
        break;
    case VT_R8:
        kept.real = argument.dblVal;
        break;
    case VT_BSTR:
        kept.text.assign(argument.bstrVal ? argument.bstrVal : L"", SysStringLen(argument.bstrVal));
        break;
    default:
        break;
    }
    if (const Document* document = FindActiveDocument())
        kept.document = document->ref;
    return kept;
}

} // namespace

void ReceiveArgument(const char* call, const VARIANT& argument)
{
    if (receiving)
        received.push_back(Kept(call, argument));
}

void StartReceivingArguments()
{
    receiving = true;
    received.clear();
}

std::vector<ReceivedArgument> TakeReceivedArguments()
{
    receiving = false;
    return std::exchange(received, {});
}

} // namespace standin
