#pragma once

#include "objmodel/record/object_blob.h"
#include "platform/vardel/automation/api5_root.h"
#include "platform/vardel/constants.h"

/// The data of an earlier-version object that is stored as a list of typed items, with attributes that give its name,
/// its mark templates and the length of that list. Nothing when any of it is missing or makes no sense.
std::optional<ObjectBlob> ReadOldAttributes(const Api5Root& api, HostRef object);
