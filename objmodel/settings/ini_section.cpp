#include "objmodel/settings/ini_section.h"

#include "objmodel/files/file_system.h"
#include "objmodel/text/key_line.h"
#include "objmodel/text/text_utils.h"
#include "platform/framework/code_page.h"
#include "platform/framework/file.h"
#include "platform/framework/format.h"

namespace {

constexpr std::size_t kSectionCapacity = 100000;

variant ReadValue(std::wstring_view text)
{
    if (IsIntegerText(text))
        return TextToInt(text);
    if (IsRealText(text))
        return TextToDouble(text);
    text.remove_prefix(text.starts_with(L'"'));
    text.remove_suffix(text.ends_with(L'"'));
    return CString(text);
}

/// A double always has its period and a text its quotes, so that each comes back as what it was.
CString WriteValue(const variant& value)
{
    if (value.IsDouble())
        return Format(L"%.3f", value.AsDouble());
    const CString text = value.AsText();
    return value.IsText() && !text.IsEmpty() ? L"\"" + text + L'"' : text;
}

/// A key as the file can hold it.
CString InAnsi(const CString& key)
{
    return ToWide(ToAnsi(key));
}

} // namespace

void cIniSection::Open(const CString& file, const CString& section)
{
    m_file.Set(file);
    m_section = section;
    m_values.clear();
}

void cIniSection::SetSection(const CString& section)
{
    Open(m_file.GetFullPath(), section);
}

bool cIniSection::Load()
{
    return ReadSection(kSectionCapacity);
}

bool cIniSection::LoadWhole()
{
    CFile file;
    if (!file.Open(m_file.GetFullPath()))
        return false;
    const auto length = static_cast<std::size_t>(file.GetLength());
    file.Close();
    return ReadSection(length);
}

bool cIniSection::ReadSection(std::size_t capacity)
{
    m_values.clear();
    // Without a name the system would turn to a file of its own.
    if (m_file.IsEmpty())
        return false;

    // Two more for the terminators of the last line and of the list.
    std::wstring lines(capacity + 2, L'\0');
    if (GetPrivateProfileSectionW(m_section.GetString(), lines.data(), lines.size(),
                                  m_file.GetFullPath().GetString()) == 0)
        return false;

    for (std::wstring_view line = lines.c_str(); !line.empty(); line = line.data() + line.size() + 1)
        if (const cKeyLine key(line); key.IsKey())
            m_values[key.name] = ReadValue(key.value);
    return true;
}

bool cIniSection::Save()
{
    if (m_values.empty())
        return true;
    if (m_file.IsEmpty())
        return false;
    cFileSystem::CreateFolderChain(cPath(m_file.GetFolderPath()));

    bool saved = true;
    for (const auto& [key, value] : m_values) {
        const CString text = WriteValue(value);
        if (!text.IsEmpty() && !WritePrivateProfileStringW(m_section.GetString(), key.GetString(), text.GetString(),
                                                           m_file.GetFullPath().GetString()))
            saved = false;
    }
    return saved;
}

bool cIniSection::Get(variant& out, const CString& key) const
{
    const auto found = m_values.find(key);
    if (found == m_values.end())
        return false;
    out = found->second;
    return true;
}

bool cIniSection::GetNoCase(variant& out, const CString& key) const
{
    const CString wanted = InAnsi(key);
    for (const auto& [storedKey, value] : m_values) {
        if (EqualsNoCase(InAnsi(storedKey), wanted)) {
            out = value;
            return true;
        }
    }
    return false;
}

bool cIniSection::Set(const CString& key, const variant& value)
{
    m_values[key] = value;
    return true;
}
