/*
 * Refuses the request for an object interface, whatever references are passed.
 */
#include "standin/host/api2d/support.h"

using namespace standin;

IUnknown* __stdcall GetObjectInterface(HostRef, HostRef)
{
    return HostCall(__func__, []() -> IUnknown* { throw Refusal("API 7 is not linked in"); });
}
