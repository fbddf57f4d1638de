#pragma once

#include "platform/vardel/automation/api7_panel.h"

namespace standin {

/// A new panel, with the host's own tab only. It shows while a point request that names it runs.
ComPtr<api7::IPropertyManager> MakePropertyManager();

} // namespace standin
