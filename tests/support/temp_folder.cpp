#include "tests/support/temp_folder.h"

#include "platform/framework/code_page.h"
#include "platform/framework/file.h"

#include <chrono>
#include <stdexcept>

namespace fs = std::filesystem;

TempFolder::TempFolder()
{
    // Other tests make folders at the same time; whoever creates one owns it.
    auto number = std::chrono::steady_clock::now().time_since_epoch().count();
#ifdef _WIN32
    const fs::path parent = L"C:\\windows\\temp";
#else
    const fs::path parent = fs::temp_directory_path();
#endif
    do
        m_path = parent / ("plotix" + std::to_string(number++));
    while (!fs::create_directory(m_path));
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

CString TempFolder::Path() const
{
    return m_path.wstring();
}

CString TempFolder::operator/(std::wstring_view name) const
{
    return Path() + static_cast<wchar_t>(fs::path::preferred_separator) + name;
}

CString TempFolder::Write(std::wstring_view name, std::wstring_view text) const
{
    WriteTextFile(*this / name, text);
    return *this / name;
}

void WriteTextFile(const CString& path, std::wstring_view text)
{
    fs::create_directories(fs::path(path.GetView()).parent_path());
    CFile file;
    if (!file.Open(path, CFile::Mode::Create) || !file.Write(ToAnsi(text)))
        throw std::runtime_error("cannot write a test's file");
}

CString ReadTextFile(const CString& path)
{
    CFile file;
    file.Open(path);
    std::string bytes(static_cast<std::size_t>(file.GetLength()), '\0');
    file.Read(bytes.data(), bytes.size());
    std::erase(bytes, '\r');
    return ToWide(bytes);
}
