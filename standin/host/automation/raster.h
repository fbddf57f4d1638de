#pragma once

#include "standin/host/model/document.h"

namespace standin {

/// Writes all that shows in a document as a picture on white, at 96 pixels to the inch of the drawing times `scale`.
/// Refuses an empty document, a picture of an absurd size and a file that cannot be written.
void ExportPng(const Document& document, double scale, const std::wstring& path);

} // namespace standin
