// standin-host.exe [SHEET]: the stand-in host's window, with the libraries of the stage that it lies in.
#include "standin/host/window/main_window.h"

int wmain(int argumentCount, wchar_t* arguments[])
{
    standin::MainWindow window;
    if (argumentCount > 1)
        window.OpenFile(arguments[1]);
    window.Run();
    return 0;
}
