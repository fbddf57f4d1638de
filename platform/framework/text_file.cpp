#include "platform/framework/text_file.h"

#include "platform/framework/code_page.h"

namespace {

constexpr std::size_t kBlockSize = 64 * 1024;

} // namespace

bool CTextFile::Open(const CString& path)
{
    Attach({});
    if (!m_file.Open(path))
        return false;
    m_length = m_file.GetLength();
    return true;
}

void CTextFile::Attach(std::string bytes)
{
    m_file.Close();
    m_buffer = std::move(bytes);
    m_length = m_buffer.size();
    m_position = m_next = 0;
}

/// Makes the buffer hold the longest line with its CR LF, or else all that is left.
void CTextFile::Refill()
{
    while (m_file.IsOpen() && m_buffer.size() - m_next <= m_maxLine) {
        m_buffer.erase(0, std::exchange(m_next, 0));
        const std::size_t held = m_buffer.size();
        m_buffer.resize(held + kBlockSize);
        m_buffer.resize(held + m_file.Read(m_buffer.data() + held, kBlockSize));
        if (m_buffer.size() == held)
            m_file.Close();
    }
}

std::optional<std::wstring_view> CTextFile::ReadLine()
{
    Refill();
    const std::string_view ahead = std::string_view(m_buffer).substr(m_next, m_maxLine + 1);
    if (ahead.empty())
        return std::nullopt;

    std::string_view line = ahead.substr(0, m_maxLine);
    std::size_t taken = line.size();
    if (const std::size_t feed = ahead.find('\n'); feed != ahead.npos) {
        const std::size_t length = feed - (feed > 0 && ahead[feed - 1] == '\r');
        if (length < m_maxLine) {
            line = ahead.substr(0, length);
            taken = feed + 1;
        }
    }
    m_next += taken;
    m_position += taken;
    ToWide(line, m_line);
    return m_line;
}
