#pragma once

#include "platform/framework/text.h"

#include <filesystem>

/// A folder for one test, removed with all it holds. Its path is in lower case.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// Without a trailing separator.
    CString Path() const;
    CString operator/(std::wstring_view name) const;

    /// Writes a text in the ANSI code page, making its folders, and gives its path.
    CString Write(std::wstring_view name, std::wstring_view text) const;

private:
    std::filesystem::path m_path;
};

/// Writes a text in the ANSI code page, making its folders.
void WriteTextFile(const CString& path, std::wstring_view text);
/// A file in the ANSI code page without its carriage returns; empty when there is none.
CString ReadTextFile(const CString& path);
