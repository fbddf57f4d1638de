#include "platform/framework/ui/win_app.h"

#include <windows.h>

namespace {

CWinApp* currentApp = nullptr;
bool processEnding = false;

} // namespace

CWinApp::CWinApp(const wchar_t* name) : m_name(name)
{
    currentApp = this;
}

CWinApp::~CWinApp()
{
    if (currentApp == this)
        currentApp = nullptr;
}

CWinApp* CWinApp::Current()
{
    return currentApp;
}

bool CWinApp::IsProcessEnding()
{
    return processEnding;
}

// The run-time library builds the globals before the first call and destroys them after the last.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* implicit)
{
    processEnding = reason == DLL_PROCESS_DETACH && implicit;
    try {
        if (currentApp && reason == DLL_PROCESS_ATTACH)
            return currentApp->InitInstance();
        if (currentApp && reason == DLL_PROCESS_DETACH)
            currentApp->ExitInstance();
        return TRUE;
    } catch (...) {
        return FALSE;
    }
}
