/// The documents as API 5 shows them.
#pragma once

#include "platform/vardel/constants.h"
#include "standin/host/automation/late_bound.h"

namespace standin {

/// With 0, an object that has yet to open a file.
ComPtr<LateBound> MakeDocument2D(HostRef document);
ComPtr<LateBound> MakeDocument3D(HostRef modelFile);

} // namespace standin
