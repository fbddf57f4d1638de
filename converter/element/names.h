/// How the names of a base become those of the database.
#pragma once

#include "platform/framework/text.h"

#include <vector>

struct cSizeIdentifier {
    CString first;
    CString second = {};
    CString third = {};
};

/// A designation is one part, or three joined by '#'. Of two parts only the first is kept, and the log says so.
cSizeIdentifier SplitSizeIdentifier(const CString& identifier);

/// The levels of a folder's path in the tree.
std::vector<CString> SplitFolderPath(const CString& path);

/// 1 to 6 for the views "#1" to "#6", 7 for any other.
int GetProjectionStyleNumber(const CString& projectionName);

CString CapitalizeFirstLetter(const CString& text);
