/// Whether the host reports an object valid. A host may go on walking and drawing an object that it no longer reports
/// valid, and the libraries' walks differ in what they do about it.
#pragma once

#include "platform/vardel/constants.h"

namespace standin {

/// From now on IsObjectValid and ExistObject answer 0 for it. Every other call treats it as before.
void ReportInvalid(HostRef object);
/// It exists, and has not been reported invalid.
bool IsReportedValid(HostRef object);

} // namespace standin
