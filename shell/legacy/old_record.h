#pragma once

#include "objmodel/record/object_blob.h"
#include "platform/vardel/automation/api5_root.h"
#include "platform/vardel/constants.h"

/// The data of an earlier-version object that is stored as bytes. Nothing when it is damaged or of a version that we
/// do not know.
std::optional<ObjectBlob> ReadOldRecord(const Api5Root& api, HostRef object);
