#pragma once

#include "platform/framework/file.h"

#include <ctime>

/// The converter's log: one file in C:\BC for as long as the library stays loaded, named after the time of its first
/// line. When the file cannot be made or written the lines are lost, and the conversion goes on.
class CLog {
public:
    /// Makes the file at first use.
    static CLog& Instance();
    /// Closes the file, when there is one.
    static void DeleteInstance();

    void WriteLine(std::wstring_view text);

private:
    CLog();

    CFile m_file;
};

void Log(const CString& line);

/// The local time as "10.05.17 14-03"; empty when it has none.
CString FormatLogTime(std::time_t time);
