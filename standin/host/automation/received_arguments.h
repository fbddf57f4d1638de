#pragma once

#include <windows.h>

#include <oaidl.h>

namespace standin {

/// Keeps an argument that a library passed to `call`, while StartReceivingArguments holds.
void ReceiveArgument(const char* call, const VARIANT& argument);

} // namespace standin
