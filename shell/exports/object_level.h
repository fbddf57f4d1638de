/// The elevation of a placed object, in metres, for other libraries and for our own elevation-mark command.
#pragma once

#include "platform/vardel/constants.h"

/// 0.0 for anything but an object of this library.
extern "C" __declspec(dllexport) double __stdcall plotix_GetLevel_2010(HostRef object);

/// Stores the new elevation and brings the object's specification entries in line; 0 when it could not be stored.
int SetObjectLevel(HostRef object, double level);
