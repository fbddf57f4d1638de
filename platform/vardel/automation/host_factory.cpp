/*
 * Creates an object through a factory exported by a library beside the host's executable, taking
 * over the reference that the factory returns.
 */
#include "platform/vardel/automation/host_factory.h"

#include <memory>
#include <string>

namespace {

using Factory = IDispatch*(__stdcall*)();
using Library = std::unique_ptr<std::remove_pointer_t<HMODULE>, decltype(&FreeLibrary)>;

/// With its trailing backslash; empty when it is not known.
std::wstring HostFolder()
{
    constexpr DWORD kCapacity = 4096;
    std::wstring path(kCapacity, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), kCapacity);
    // A cut-off path gives the full capacity as its length and a failure gives 0; both leave the
    // path empty.
    path.resize(length < kCapacity ? length : 0);
    // C:\Host\app.exe gives C:\Host\; without a backslash, npos + 1 wraps to 0 and the result is
    // empty.
    return path.substr(0, path.rfind(L'\\') + 1);
}

} // namespace

ComPtr<IDispatch> CallHostFactory(const wchar_t* libraryName, const char* factoryName)
{
    const std::wstring folder = HostFolder();
    if (folder.empty())
        return nullptr;
    const Library library(LoadLibraryW((folder + libraryName).c_str()), &FreeLibrary);
    if (!library)
        return nullptr;
    const auto factory = reinterpret_cast<Factory>(reinterpret_cast<void*>(GetProcAddress(library.get(), factoryName)));
    return ComPtr<IDispatch>::Adopt(factory ? factory() : nullptr);
}
