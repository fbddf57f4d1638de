#pragma once

#include "converter/element/fragment_measure.h"

#include <optional>

// Each opens a fragment file of the work folder unseen, and leaves the file as it is. When the host gives no document
// object for that, the log says so and the result is empty.

/// The path of the fragment's 64 by 64 preview, which is rendered only when it does not exist yet.
CString ExportFragmentPng(const CString& fragmentPath, const CElementWriter& writer);

std::optional<cFragmentMeasure> MeasureFragmentFile(const CString& fragmentPath, const CElementWriter& writer);
