#pragma once

#include "objmodel/files/path.h"

#include <memory>

// DeleteFile is one of its macros, and must be so wherever the class is seen.
#include <windows.h>

/// Files and folders. An instance holds one search through a folder; nothing here throws or shows a message.
class cFileSystem {
public:
    cFileSystem();
    ~cFileSystem();

    /// A file or a folder. A path that ends with a backslash is not found.
    static bool Exists(const cPath& path);
    static bool IsFolder(const cPath& path);
    static bool DeleteFile(const cPath& path);

    /// Creates every missing level. True only when this call created the last one.
    static bool CreateFolderChain(const cPath& folder);
    /// Stops, with false, at the first entry that it cannot delete. A link is removed, never followed.
    static bool DeleteFolderTree(const cPath& folder);

    /// The first entry of a folder other than "." and "..", in `out` and as the result; empty when there is none.
    cPath FindFirst(cPath& out, const cPath& folder);
    /// Empty at the end, and when no search is open.
    cPath FindNext(cPath& out);

private:
    class cSearch;
    std::unique_ptr<cSearch> m_search;
};

/// Puts a default file in place: when the target is missing, it is copied from sourcePrefix + its own file name.
/// True when it was copied.
bool CopyFileIfMissing(const CString& target, const CString& sourcePrefix);
