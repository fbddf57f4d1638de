#pragma once

#include "platform/framework/text_file.h"

namespace db {

/// The line that ends every section.
constexpr std::wstring_view kSectionEnd = L"[END]";

/// The lines of a base file as all its readers see them: trimmed, and without empty lines and comments.
class cBaseLines {
public:
    struct cLine {
        std::wstring_view text;
        /// Between a line that begins with "/*" and one that begins with "*/".
        bool inComment;
    };

    /// The path may use the folder macros.
    bool Open(const CString& path);
    CTextFile& GetFile() { return m_file; }

    /// Valid until the next call; nothing at the end of the file.
    std::optional<std::wstring_view> Next();
    /// As Next, but also gives the lines inside comment blocks.
    std::optional<cLine> NextWithComments();

private:
    CTextFile m_file;
    bool m_inComment = false;
};

} // namespace db
