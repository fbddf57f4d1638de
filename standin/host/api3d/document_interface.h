/// What VAPI3D5.dll hands its calls to. `call` is the name under which the gate counts the call.
#pragma once

#include "platform/vardel/api3d/interfaces.h"
#include "platform/vardel/constants.h"
#include "standin/host/types/export.h"

namespace standin::api3d {

STANDIN_API Document3D* UnboundDocument(const char* call);
/// Null unless the reference is that of an open 3D document.
STANDIN_API Document3D* DocumentOf(const char* call, HostRef reference);
STANDIN_API Document3D* DocumentOfView(const char* call, HostRef view);
STANDIN_API HostRef ReferenceOf(const char* call, Document3D* document);

} // namespace standin::api3d
