#include "standin/host/model/host.h"

#include "standin/host/model/document.h"

namespace standin {

namespace {

/// The drawing must outlive the libraries that brought this DLL into the process.
void StayLoaded()
{
    HMODULE self = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                       reinterpret_cast<const wchar_t*>(&StayLoaded), &self);
}

std::wstring FolderBesideProgram(const wchar_t* name)
{
    const std::wstring folder = ProgramFolder() + L'\\' + name;
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

} // namespace

Host& TheHost()
{
    static Host* host = nullptr;
    if (!host) {
        host = new Host;
        StayLoaded();
        OpenDocument(DocumentKind::Sheet, L"", /*hidden=*/false);
    }
    return *host;
}

void NoteLeftBehind(const char* what)
{
    // Enough to see what went wrong.
    constexpr std::size_t kMaxLeftBehind = 200;
    if (TheHost().leftBehind.size() < kMaxLeftBehind)
        TheHost().leftBehind.emplace_back(what);
}

void RequestRedraw()
{
    if (const auto& handler = TheHost().onRedraw)
        handler();
}

std::wstring ProgramFolder()
{
    std::wstring path(4096, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return path.substr(0, path.rfind(L'\\'));
}

std::wstring DataFolder()
{
    return FolderBesideProgram(L"data");
}

std::wstring ProductFolder()
{
    return FolderBesideProgram(L"product");
}

} // namespace standin
