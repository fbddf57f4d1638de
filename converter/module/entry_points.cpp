#include "converter/module/baseport_app.h"
#include "converter/module/baseport_dlg.h"
#include "platform/framework/guard.h"

extern "C" {

__declspec(dllexport) const wchar_t* __stdcall LIBRARYNAMEW()
{
    return L"Base_port";
}

__declspec(dllexport) void __stdcall LIBRARYENTRY(unsigned /*command*/)
{
    Guarded([] { CBaseportDlg(CBaseportApp::Get().GetHost()).DoModal(); });
}

} // extern "C"
