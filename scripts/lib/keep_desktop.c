// Keeps Wine's desktop open until Wine is stopped. Otherwise every program would wait for it to start anew, and hand it
// the pipe that its own caller reads.
#include <windows.h>

#include <stdio.h>

int main(void)
{
    GetDesktopWindow();
    puts("ready");
    fflush(stdout);
    Sleep(INFINITE);
}
