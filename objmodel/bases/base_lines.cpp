#include "objmodel/bases/base_lines.h"

#include "objmodel/files/path.h"
#include "objmodel/text/text_utils.h"

namespace db {

bool cBaseLines::Open(const CString& path)
{
    m_inComment = false;
    return !path.IsEmpty() && m_file.Open(ExpandFolderMacros(path));
}

std::optional<std::wstring_view> cBaseLines::Next()
{
    while (const auto line = NextWithComments())
        if (!line->inComment)
            return line->text;
    return std::nullopt;
}

std::optional<cBaseLines::cLine> cBaseLines::NextWithComments()
{
    while (const auto raw = m_file.ReadLine()) {
        const std::wstring_view text = Trim(*raw);
        if (text.starts_with(L"/*"))
            m_inComment = true;
        else if (text.starts_with(L"*/"))
            m_inComment = false;
        else if (!text.empty() && !text.starts_with(L"//"))
            return cLine{text, m_inComment};
    }
    return std::nullopt;
}

} // namespace db
