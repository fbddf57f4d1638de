#pragma once

#include "platform/framework/text.h"
#include "platform/framework/ui/gdi.h"

// `folder` ends with a backslash.

/// The picture that the Windows shell shows for a file, at most `size` pixels each way; null when it has none.
CBitmap MakeShellThumbnail(const CString& folder, const CString& fileName, int size);

/// Saves that picture into the same folder; false when there is none or it was not saved.
bool MakeImageThumbnail(const CString& folder, const CString& fileName, const CString& pngName, int size);
