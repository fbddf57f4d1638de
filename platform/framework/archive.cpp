#include "platform/framework/archive.h"

#include "platform/framework/code_page.h"

#include <bit>

static_assert(std::endian::native == std::endian::little, "values are stored as they lie in memory");

namespace {

// A length takes one byte; the largest value of each width says that a wider one follows.
constexpr std::uint8_t kMoreThan8Bits = 0xFF;
constexpr std::uint16_t kMoreThan16Bits = 0xFFFF;
constexpr std::uint32_t kMoreThan32Bits = 0xFFFFFFFF;
/// In the place of a 16-bit length: the text is UTF-16, and its length starts anew.
constexpr std::uint16_t kUnicodeMark = 0xFFFE;

} // namespace

void CArchive::Write(std::span<const std::uint8_t> bytes)
{
    m_stored.insert(m_stored.end(), bytes.begin(), bytes.end());
}

void CArchive::WriteLength(std::size_t length)
{
    if (length < kMoreThan8Bits)
        WriteValue(static_cast<std::uint8_t>(length));
    else if (length < kUnicodeMark)
        WriteValue(kMoreThan8Bits).WriteValue(static_cast<std::uint16_t>(length));
    else // No CString is long enough for the 64-bit form.
        WriteValue(kMoreThan8Bits).WriteValue(kMoreThan16Bits).WriteValue(static_cast<std::uint32_t>(length));
}

CArchive& CArchive::operator<<(const CString& text)
{
    WriteValue(kMoreThan8Bits).WriteValue(kUnicodeMark).WriteLength(text.GetLength());
    for (const wchar_t unit : text) {
        m_stored.push_back(static_cast<std::uint8_t>(unit));
        m_stored.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return *this;
}

std::span<const std::uint8_t> CArchive::Take(std::uint64_t size)
{
    if (size > m_rest.size())
        throw CArchiveException();
    const auto taken = m_rest.first(static_cast<std::size_t>(size));
    m_rest = m_rest.subspan(taken.size());
    return taken;
}

std::size_t CArchive::ReadCount(std::size_t minItemSize)
{
    const auto count = ReadValue<std::uint32_t>();
    if (count > m_rest.size() / std::max<std::size_t>(minItemSize, 1))
        throw CArchiveException();
    return count;
}

CArchive& CArchive::operator>>(CString& text)
{
    const bool unicode =
        m_rest.size() >= 3 && m_rest[0] == kMoreThan8Bits && (m_rest[1] | m_rest[2] << 8) == kUnicodeMark;
    if (unicode)
        Take(3);

    std::uint64_t length = ReadValue<std::uint8_t>();
    if (length == kMoreThan8Bits && (length = ReadValue<std::uint16_t>()) == kMoreThan16Bits &&
        (length = ReadValue<std::uint32_t>()) == kMoreThan32Bits)
        length = ReadValue<std::uint64_t>();
    if (length > m_rest.size())
        throw CArchiveException();

    const auto bytes = Take(unicode ? length * 2 : length);
    if (!unicode) {
        text = ToWide({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
        return *this;
    }
    std::wstring units(bytes.size() / 2, L'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<wchar_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    text = units;
    return *this;
}
