/// What the factories of vapi5.dll and vapi7.dll hand out. Their callers free those libraries at once, so the objects'
/// code lies with the rest of the host. Each result has one reference for the caller; null on failure.
#pragma once

#include "standin/host/types/export.h"

struct IDispatch;

namespace standin {

STANDIN_API IDispatch* CreateApi5Root();
STANDIN_API IDispatch* CreateApplication();

} // namespace standin
