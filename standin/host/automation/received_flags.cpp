#include "standin/host/automation/received_flags.h"

#include "standin/host/steering_automation.h"

#include <utility>

namespace standin {
namespace {

std::vector<ReceivedFlag> received;

long ValueOf(const VARIANT& flag)
{
    switch (flag.vt) {
    case VT_BOOL:
        return flag.boolVal;
    case VT_I2:
        return flag.iVal;
    case VT_I4:
        return flag.lVal;
    case VT_INT:
        return flag.intVal;
    default:
        return 0;
    }
}

} // namespace

void ReceiveFlag(const char* call, const VARIANT& flag)
{
    received.push_back({call, flag.vt, ValueOf(flag)});
}

std::vector<ReceivedFlag> TakeReceivedFlags()
{
    return std::exchange(received, {});
}

} // namespace standin
