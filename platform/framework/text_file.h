#pragma once

#include "platform/framework/file.h"

#include <optional>

/// Reads a text in the ANSI code page line by line, from a file or from memory.
class CTextFile {
public:
    /// What the readers of bases and menus take as one line.
    static constexpr std::size_t kDefaultMaxLine = 16383;

    /// A line of more than maxLine bytes, its line end counted as one, arrives as several lines.
    explicit CTextFile(std::size_t maxLine = kDefaultMaxLine) : m_maxLine(maxLine) {}

    bool Open(const CString& path);
    /// Reads these bytes in place of a file.
    void Attach(std::string bytes);

    /// The next line without its line end, valid until the next call; nothing at the end of the text.
    std::optional<std::wstring_view> ReadLine();

    std::uint64_t GetLength() const { return m_length; }
    /// How many bytes the lines read so far took.
    std::uint64_t GetPosition() const { return m_position; }

private:
    void Refill();

    std::size_t m_maxLine;
    CFile m_file;
    std::string m_buffer;
    std::size_t m_next = 0;
    std::uint64_t m_length = 0;
    std::uint64_t m_position = 0;
    std::wstring m_line;
};
