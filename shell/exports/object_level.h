#pragma once

#include "sdk/plotix.h"

/// For our own elevation-mark command: stores an object's new elevation, in metres, and brings its specification
/// entries in line; 0 when it could not be stored.
inline int SetObjectLevel(HostRef object, double level)
{
    return plotix_SetRelative2(0, 0, object, level);
}
