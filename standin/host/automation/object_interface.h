#pragma once

#include "platform/vardel/constants.h"

struct IUnknown;

namespace standin::automation {

/// The API-7 interface of a drawing object, with one reference for the caller. It works on a copy of the object's
/// texts: an item's text counts once the item is applied, and reaches the drawing once the object is updated.
IUnknown* CreateObjectInterface(HostRef object);

} // namespace standin::automation
