/// The lists in the product folder that say how certain bases are converted. A missing file is an empty list.
#pragma once

#include "platform/framework/text.h"

#include <map>
#include <set>
#include <vector>

/// One BASE_ID to a line.
std::set<CString> ReadBaseListFile(const CString& name);

/// The tables whose objects get no elevation, by BASE_ID; no number stands for all the tables of a base.
using ElevationList = std::map<CString, std::vector<int>>;

/// Lines such as "walls|2|3".
ElevationList ReadElevationListFile();
bool HasElevation(const ElevationList& list, const CString& baseId, int table);

/// Takes the part before the first bar, and that bar, off the text, and gives the part.
CString SplitAtBar(CString& text);

/// The number that a text begins with: a sign, digits, and decimals after a period or a comma.
double ParseListNumber(std::wstring_view text);
