#pragma once

#include "platform/vardel/automation/api7_fragments.h"

namespace standin {

/// Its text is 16 hexadecimal digits, over the values that were added and the content of a drawing or a model.
ComPtr<api7::IChecksum> MakeChecksum();

} // namespace standin
