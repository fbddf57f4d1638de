// The launcher: a library whose one command starts the base editor that lies beside it.
#include <iterator>

#include "launcher/vorb_app.h"
#include "platform/framework/ui/message_box.h"
#include "platform/framework/ui/resources.h"
#include "platform/framework/ui/shell_dialogs.h"
#include "platform/vardel/api2d.h"
#include "resources/launcher/resource.h"

namespace {

CvorbApp theApp;

/// With its trailing backslash.
CString OwnFolder()
{
    // The call returns the number of characters written, which becomes the length of the view. On
    // failure that is 0, so the folder comes out empty.
    wchar_t buffer[2048];
    const std::wstring_view file(buffer, ::GetModuleFileNameW(ui::ThisModule(), buffer, std::size(buffer)));
    const size_t backslash = file.rfind(L'\\');
    return CString(backslash == file.npos ? file : file.substr(0, backslash + 1));
}

// Without an active document the user gets a message and nothing is started.
void StartEditor()
{
    if (GetActiveDocument2D() == 0)
        ui::ShowMessage(ui::LoadText(IDS_NO_DOCUMENT), MB_OK | MB_ICONEXCLAMATION);
    else
        ui::ShellOpen(nullptr, L"Basecraft.exe", {}, OwnFolder());
}

} // namespace

extern "C" {

__declspec(dllexport) const wchar_t* __stdcall LIBRARYNAMEW()
{
    return CvorbApp::kName;
}

__declspec(dllexport) unsigned __stdcall LIBRARYID()
{
    return IDR_MENU;
}

// Exceptions end here in a message, since the caller on the other side of this C interface cannot
// be expected to handle them.
__declspec(dllexport) void __stdcall LIBRARYENTRY(unsigned /*command*/)
{
    try {
        StartEditor();
    } catch (...) {
        ui::ReportCurrentException();
    }
}

// The toolbar is given only for a nonzero first number with a zero second one; other pairs get -1.
__declspec(dllexport) int __stdcall LibToolBarId(int first, int second)
{
    return first != 0 && second == 0 ? IDR_TOOLBAR : -1;
}

// Size classes 0 to 3 select the bases in order, so 2 gives IDB_BASE_32; larger ones give 0.
__declspec(dllexport) unsigned __stdcall LibraryBmpBeginID(unsigned sizeClass)
{
    constexpr unsigned kBases[] = {IDB_BASE_16, IDB_BASE_24, IDB_BASE_32, IDB_BASE_48};
    return sizeClass < std::size(kBases) ? kBases[sizeClass] : 0;
}

} // extern "C"
