// Stands in for the base editor: writes how it was started into "started.txt" beside itself.
#include <windows.h>

#include <filesystem>
#include <fstream>

int main(int argumentCount, char*[])
{
    wchar_t program[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    const std::filesystem::path folder = std::filesystem::path(program).parent_path();

    // Whoever waits for the file must not see half of it.
    std::ofstream(folder / "started.part")
        << "arguments: " << argumentCount - 1 << ", working folder: " << std::filesystem::current_path().filename();
    std::filesystem::rename(folder / "started.part", folder / "started.txt");
}
