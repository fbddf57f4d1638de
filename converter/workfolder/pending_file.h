#pragma once

#include <windows.h>

#include "platform/framework/text.h"

/// A file of the work folder while it is being made. Later runs reuse whatever they find there, so a file that was
/// not finished is deleted.
class cPendingFile {
public:
    explicit cPendingFile(CString path) : m_path(std::move(path)) {}
    cPendingFile(const cPendingFile&) = delete;
    cPendingFile& operator=(const cPendingFile&) = delete;
    ~cPendingFile()
    {
        if (!m_finished)
            ::DeleteFileW(m_path.GetString());
    }

    void Finish() { m_finished = true; }

private:
    CString m_path;
    bool m_finished = false;
};
