#pragma once

#include "converter/services/host_automation.h"
#include "platform/framework/text.h"

#include <optional>

/// Gives a model's checksum: from the check file of its copy, or after making the copy and that file. Nothing, and a
/// line in the log, when the model cannot be copied.
std::optional<CString> ProvideModelCopy(cHostAutomation& host, const CString& model, const CString& copy, bool utilnet);

/// Has the host compute the checksum of a model copy and, unless it is a network symbol's, turn it into the position
/// in which it is pictured. Nothing, and a line in the log, when the host does not open it.
std::optional<CString> RotateModel(cHostAutomation& host, const CString& copy, bool utilnet);
