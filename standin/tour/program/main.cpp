// standin-tour.exe FOLDER: plays the tour in the stage that it lies in, and leaves the results in that folder.
#include <windows.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <io.h>

#include "standin/tour/tour.h"

namespace {

void PrintLine(const std::wstring& text)
{
    std::string bytes(text.size() * 3, '\0');
    bytes.resize(
        WideCharToMultiByte(CP_UTF8, 0, text.data(), text.size(), bytes.data(), bytes.size(), nullptr, nullptr));
    std::puts(bytes.c_str());
    std::fflush(stdout);
}

} // namespace

int wmain(int argumentCount, wchar_t* arguments[])
{
    _setmode(_fileno(stdout), _O_BINARY);
    if (argumentCount != 2 || !std::filesystem::is_directory(arguments[1])) {
        std::puts("usage: standin-tour FOLDER");
        return 2;
    }

    const std::string failure =
        tour::Play(std::filesystem::absolute(arguments[1]).make_preferred().wstring(), PrintLine);
    if (failure.empty())
        return 0;
    std::printf("The tour stopped: %s\n", failure.c_str());
    return 1;
}
