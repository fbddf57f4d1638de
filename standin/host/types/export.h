#pragma once

/// Marks what VAPI2D5.dll exports by name, beside the host's API. No exception may leave such a function.
#ifdef STANDIN_HOST_INSIDE
#define STANDIN_API __declspec(dllexport)
#else
#define STANDIN_API
#endif
