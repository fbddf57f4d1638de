/// A short tour of the three libraries, played at the host's window through their real dialogs. It draws a small floor
/// plan from the samples, changes it, exports it in 3D and converts the samples. Run it in a copy of the stage.
#pragma once

#include <functional>
#include <string>

namespace tour {

/// Leaves its pictures, the sheet "plan.vsh" and the 3D export in `folder`, and tells `say` of each step. The sheet and
/// the assembly stay open in the host. Gives what went wrong, or an empty text.
std::string Play(const std::wstring& folder, const std::function<void(const std::wstring&)>& say);

} // namespace tour
