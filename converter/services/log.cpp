/*
 * Sends each line through one lazily made log object, converted to ANSI and ended by a line feed.
 */
#include "converter/services/log.h"

#include "converter/services/folders.h"
#include "platform/framework/code_page.h"

namespace {

std::unique_ptr<CLog> g_log;

} // namespace

CLog::CLog()
{
    // The folder has to come first, because creating a file does not create the folder above it.
    CreateRootFolder();
    m_file.Open(CString(kRootFolder) + L"Base_Convert " + FormatLogTime(std::time(nullptr)) + L".log",
                CFile::Mode::Create);
}

CLog& CLog::Instance()
{
    if (!g_log)
        g_log.reset(new CLog);
    return *g_log;
}

void CLog::DeleteInstance()
{
    // A line logged after this makes a new log object and opens a file again.
    g_log.reset();
}

void CLog::WriteLine(std::wstring_view text)
{
    m_file.Write(ToAnsi(text) + '\n');
}

void Log(const CString& line)
{
    CLog::Instance().WriteLine(line);
}

CString FormatLogTime(std::time_t time)
{
    const std::tm* local = std::localtime(&time);
    wchar_t text[128];
    return local && std::wcsftime(text, std::size(text), L"%y.%m.%d %H-%M", local) > 0 ? text : L"";
}
