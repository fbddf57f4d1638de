#pragma once

#include "platform/framework/text.h"

/// Holds the log and the work folder.
inline constexpr wchar_t kRootFolder[] = L"C:\\BC\\";
/// Holds the files that are handed to the database, and keeps them for later runs.
inline constexpr wchar_t kWorkFolder[] = L"C:\\BC\\Element\\";

void CreateRootFolder();

/// Creates the missing levels of a folder on drive C and logs each that it cannot create. False only when the path
/// names no folder below the drive.
bool CreateFolderChain(const CString& path);

/// The folder of the product that the converter serves, without a trailing backslash.
CString GetProductFolder();

/// Whether a file or a folder has exactly this path.
bool PathExists(const CString& path);
