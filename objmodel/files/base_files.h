#pragma once

#include "objmodel/files/path.h"

// An object base (.edb) lies beside the fragment library (.vgl) of the same name, or in a folder of that name beside
// it. Each of these finds the one from the other, and gives the empty text when it is not there.

CString FindEdbFile(const CString& libraryPath, LetterCase letterCase = LetterCase::Lower);
CString FindLibraryFile(const CString& edbPath);
