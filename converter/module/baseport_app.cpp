#include "converter/module/baseport_app.h"

#include "converter/services/log.h"

#include <clocale>

namespace {

CBaseportApp g_app;

} // namespace

CBaseportApp& CBaseportApp::Get()
{
    return g_app;
}

bool CBaseportApp::InitInstance()
{
    CWinApp::InitInstance();
    std::setlocale(LC_COLLATE, "Russian");
    std::setlocale(LC_CTYPE, "Russian");
    return true;
}

int CBaseportApp::ExitInstance()
{
    CLog::DeleteInstance();
    return CWinApp::ExitInstance();
}
