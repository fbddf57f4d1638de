#pragma once

#include "objmodel/bases/database.h"
#include "objmodel/text/string_tree.h"

/// The branches of a base's tree: the root has the base's name, the nodes below it are the levels of the folders'
/// paths, and each leaf is the key of a folder. Folders without a name are left out.
cStringTree MakeOutline(const db::cDatabase& base);

/// The folder that a leaf of the outline stands for; null for any other text.
const db::cFolder* FindOutlineFolder(const db::cDatabase& base, const CString& key);
