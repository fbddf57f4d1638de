/// The interfaces of a part, of its variables, its colour and its placement.
#pragma once

#include "platform/vardel/api3d/interfaces.h"
#include "platform/vardel/constants.h"
#include "standin/host/api3d/model3d.h"

#include <memory>

namespace standin {

using SharedPart = std::shared_ptr<ModelPart>;

/// `assembly` is the document that FinishComponent adds a new component to; 0 for any other part.
Part3D* MakePartInterface(SharedPart part, HostRef assembly = 0);

/// Gives a new component the file, and the variables and colour that the file has.
void BindComponent(Part3D& component, const std::wstring& file);

} // namespace standin
