#include "objmodel/placed/part_file.h"

#include <windows.h>

void CopyPartFile(const cPath& source, const cPath& copy, ExistingCopy existing)
{
    const wchar_t* target = copy.GetFullPath().GetString();
    CopyFileW(source.GetFullPath().GetString(), target, existing == ExistingCopy::Keep);

    const DWORD attributes = GetFileAttributesW(target);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        SetFileAttributesW(target, attributes & ~FILE_ATTRIBUTE_READONLY);
}
