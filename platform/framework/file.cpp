#include "platform/framework/file.h"

#ifdef _WIN32
#include <io.h>
#else
#include "platform/framework/code_page.h"

#include <sys/stat.h>
#endif

bool CFile::Open(const CString& path, Mode mode)
{
#ifdef _WIN32
    // N: a program that we start must not inherit the file.
    m_file.reset(_wfopen(path.GetString(), mode == Mode::Read ? L"rbN" : L"w+bN"));
#else
    m_file.reset(std::fopen(ToAnsi(path).GetString(), mode == Mode::Read ? "rb" : "w+b"));
#endif
    return IsOpen();
}

std::size_t CFile::Read(void* buffer, std::size_t size)
{
    return m_file ? std::fread(buffer, 1, size, m_file.get()) : 0;
}

bool CFile::Write(std::string_view bytes)
{
    return m_file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, m_file.get()) == 1) &&
           std::fflush(m_file.get()) == 0;
}

std::uint64_t CFile::GetLength() const
{
    if (!m_file)
        return 0;
#ifdef _WIN32
    return std::max<long long>(_filelengthi64(_fileno(m_file.get())), 0);
#else
    struct stat status {};
    return fstat(fileno(m_file.get()), &status) == 0 ? status.st_size : 0;
#endif
}
