#pragma once

#include "objmodel/files/path.h"

enum class ExistingCopy { Replace, Keep };

/// Copies a part file and makes the copy writable, as the host must be able to save it. A failure shows later, as a
/// component without a file.
void CopyPartFile(const cPath& source, const cPath& copy, ExistingCopy existing);
