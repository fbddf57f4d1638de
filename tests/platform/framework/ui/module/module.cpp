// A library for the life-cycle test. It tells its story through an environment variable, which outlives it.
#include "platform/framework/ui/resources.h"
#include "platform/framework/ui/win_app.h"
#include "platform/proplist/prop_list.h"

namespace {

void Tell(const CString& event)
{
    wchar_t story[256] = {};
    ::GetEnvironmentVariableW(L"LIFE_CYCLE", story, std::size(story));
    ::SetEnvironmentVariableW(L"LIFE_CYCLE", (story + event + L';').GetString());
}

struct App : CWinApp {
    bool InitInstance() override
    {
        Tell(L"init");
        return true;
    }
    int ExitInstance() override
    {
        Tell(L"exit");
        return 0;
    }
} app;

struct LaterGlobal {
    LaterGlobal() { Tell(L"built"); }
    ~LaterGlobal() { Tell(L"destroyed"); }
} laterGlobal;

} // namespace

extern "C" __declspec(dllexport) void __stdcall UseWindows(HWND parent)
{
    CPropList list;
    if (list.Create(0, {0, 0, 100, 100}, WindowRef(parent)))
        Tell(ui::LoadText(1));
}
