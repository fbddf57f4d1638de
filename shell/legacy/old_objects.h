/// Objects that the library's earlier version placed. They belong to another owner, and keep their data either as a
/// record of bytes or as a set of attributes.
#pragma once

#include "platform/vardel/constants.h"

class cObject;

/// Rewrites every such object of the active document, in all its views, as an object of this library. One that cannot
/// be read stays as it is. An automation call that fails raises a ComError.
void ConvertOldObjects();

/// Reads one into `target` and binds the target to it; the drawing does not change. False, with the target untouched,
/// for any other object and for one that cannot be read. API 5 must be connected.
bool ConvertOldObject(HostRef object, cObject* target);
