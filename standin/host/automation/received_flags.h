#pragma once

#include <windows.h>

#include <oaidl.h>

namespace standin {

/// Keeps a flag that a library passed to `call`, for TakeReceivedFlags.
void ReceiveFlag(const char* call, const VARIANT& flag);

} // namespace standin
