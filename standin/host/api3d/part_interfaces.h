/// The interfaces of a part, of its variables, its colour and its placement.
#pragma once

#include "platform/vardel/api3d/interfaces.h"
#include "platform/vardel/constants.h"
#include "standin/host/api3d/model3d.h"

#include <memory>
#include <string>
#include <string_view>

namespace standin {

using SharedPart = std::shared_ptr<ModelPart>;

enum class PartRole { Copy, Own, NewComponent };

/// `document` is the open document whose own part this is, or that FinishComponent adds a new component to; 0 for a
/// copy.
Part3D* MakePartInterface(SharedPart part, HostRef document = 0, PartRole role = PartRole::Copy);

/// Notes a call in the log of an open document; nothing for 0 or a closed one.
void LogCall(HostRef document, std::string call);
/// The call's name with its argument, such as "Part3D.CommitComponent(1)".
std::string WithArgument(std::string_view call, int argument);

/// Gives a new component the file, and the variables and colour that the file has.
void BindComponent(Part3D& component, const std::wstring& file);

} // namespace standin
