/// API 5's way to a document's objects and to their attributes.
#pragma once

#include "standin/host/automation/late_bound.h"

namespace standin {

ComPtr<LateBound> MakeIterator();
ComPtr<LateBound> MakeAttributeApi();

} // namespace standin
