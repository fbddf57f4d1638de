#pragma once

#include "platform/vardel/automation/com_ptr.h"

/// Loads a library from the folder of the host's executable, calls its factory and frees the library again; the
/// object keeps its own code loaded. Null when the library or the factory is missing.
ComPtr<IDispatch> CallHostFactory(const wchar_t* libraryName, const char* factoryName);
