/// The ".crc" file beside a fragment or a model copy keeps the checksum that the host computed for it. Each function
/// takes the path of that fragment or model, and throws when the check file cannot be written or is missing.
#pragma once

#include "platform/framework/text.h"

struct cFragmentCheck {
    /// The checksum, then the name of each variable after a comma.
    CString text;
    /// Whether the fragment has dimensions on their own layer.
    bool flagged = false;
};

void WriteCrcFile(const CString& fragment, const cFragmentCheck& check);
cFragmentCheck ReadCrcFile(const CString& fragment);
CString ReadCrcText(const CString& fragment);

void WriteModelCrcFile(const CString& model, const CString& checksum);
CString ReadModelCrcFile(const CString& model);
