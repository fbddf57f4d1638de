/// Fragment libraries, fragments and sheets on disk, in the text format of standin/README.md. Every function refuses
/// (throws Refusal) a file that is missing or malformed.
#pragma once

#include <string>
#include <vector>

#include "standin/host/model/document.h"

namespace standin {

struct Fragment {
    /// With their default values.
    std::vector<Variable> variables;
    FragmentBuilder build;
};

/// The path is a library's path, "|" and a fragment's name in any letter case; or the path of a fragment file.
Fragment LoadFragment(const std::wstring& path);
/// Opens a fragment, drawn for its variables' default values, or a saved sheet as a new current document.
Document& LoadDocument(const std::wstring& path, DocumentKind kind, bool hidden);
/// Writes the objects as they stand; those of a fragment no longer follow its variables.
void SaveDocument(const Document& document, const std::wstring& path);
/// Adds the model's unsaved lines to its file.
void SaveModelFile(ModelFile& model);
/// The text that SaveDocument writes: equal for equal drawings, so fit for a checksum.
std::string DocumentText(const Document& document);

} // namespace standin
