#include "platform/framework/ui/message_box.h"

#include "platform/framework/exception.h"
#include "platform/framework/ui/resources.h"
#include "platform/framework/ui/win_app.h"

#include <string>

namespace ui {
namespace {

std::wstring Caption()
{
    if (const CWinApp* app = CWinApp::Current(); app && app->GetName())
        return app->GetName();

    std::wstring path(4096, L'\0');
    path.resize(::GetModuleFileNameW(ThisModule(), path.data(), static_cast<DWORD>(path.size())));
    const std::wstring file = path.substr(path.rfind(L'\\') + 1);
    return file.substr(0, file.rfind(L'.'));
}

UINT DefaultIcon(UINT type)
{
    const UINT buttons = type & MB_TYPEMASK;
    return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? MB_ICONQUESTION : MB_ICONEXCLAMATION;
}

CString DescribeForUser()
{
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return L"Недостаточно памяти";
    } catch (...) {
        return DescribeCurrentException().value_or(L"Не удалось выполнить операцию");
    }
}

} // namespace

int ShowMessage(const CString& text, UINT type)
{
    if (!(type & MB_ICONMASK))
        type |= DefaultIcon(type);
    const HWND owner = ::GetActiveWindow();
    return ::MessageBoxW(owner, text.GetString(), Caption().c_str(), owner ? type : type | MB_TASKMODAL);
}

void ReportCurrentException() noexcept
{
    try {
        ShowMessage(DescribeForUser(), MB_OK | MB_ICONERROR);
    } catch (...) {
        ::MessageBeep(MB_ICONERROR); // no memory even for the text
    }
}

} // namespace ui
