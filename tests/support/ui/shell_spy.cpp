#include "tests/support/ui/shell_spy.h"

#include <shellapi.h>

#include <cstring>

namespace {

ShellSpy* currentSpy = nullptr;

unsigned char* ShellExecuteAddress()
{
    static const HMODULE shell = ::LoadLibraryW(L"shell32.dll");
    return reinterpret_cast<unsigned char*>(::GetProcAddress(shell, "ShellExecuteW"));
}

std::wstring OrEmpty(LPCWSTR text)
{
    return text ? text : L"";
}

} // namespace

// The function's own first bytes become a jump, which also catches libraries that are loaded later.
ShellSpy::ShellSpy()
{
    constexpr unsigned char kJump = 0xE9;
    Code jump{kJump};
    const uintptr_t distance =
        reinterpret_cast<uintptr_t>(&Record) - reinterpret_cast<uintptr_t>(ShellExecuteAddress() + jump.size());
    std::memcpy(&jump[1], &distance, sizeof distance);
    m_original = Exchange(jump);
    currentSpy = this;
}

ShellSpy::~ShellSpy()
{
    Exchange(m_original);
    currentSpy = nullptr;
}

ShellSpy::Code ShellSpy::Exchange(const Code& code)
{
    unsigned char* const entry = ShellExecuteAddress();
    Code previous;
    DWORD protection = 0;
    ::VirtualProtect(entry, code.size(), PAGE_EXECUTE_READWRITE, &protection);
    std::memcpy(previous.data(), entry, code.size());
    std::memcpy(entry, code.data(), code.size());
    ::VirtualProtect(entry, code.size(), protection, &protection);
    ::FlushInstructionCache(::GetCurrentProcess(), entry, code.size());
    return previous;
}

HINSTANCE WINAPI ShellSpy::Record(HWND owner, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR folder, int show)
{
    constexpr INT_PTR kSuccess = 33;
    currentSpy->m_calls.push_back({owner, OrEmpty(verb), OrEmpty(file), OrEmpty(parameters), OrEmpty(folder), show});
    return reinterpret_cast<HINSTANCE>(currentSpy->m_fail ? INT_PTR{SE_ERR_NOASSOC} : kSuccess);
}
