#pragma once

#include "converter/bases/database.h"

/// The files that a record links to; each kind has its column and its subfolder beside the base file.
enum class LinkKind { Model, Image, Document };

/// The path of the linked file, which need not exist. Empty when the record has no such link, or (with a line in the
/// log) when the link climbs above the drive. `link`, when given, receives the link as the record has it, trimmed.
CString ResolveLinkPath(const conv::db::cRecord& record, LinkKind kind, CString* link = nullptr);

/// The same, but empty, with a line in the log, when the file does not exist.
CString FindLinkedFile(const conv::db::cRecord& record, LinkKind kind);
