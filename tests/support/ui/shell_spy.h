#pragma once

#include <windows.h>

#include <array>
#include <string>
#include <vector>

/// While it lives, ShellExecuteW starts nothing, for any module of the process, and its calls are recorded.
class ShellSpy {
public:
    struct Call {
        HWND owner;
        std::wstring verb;
        std::wstring file;
        std::wstring parameters;
        std::wstring folder;
        int show;
    };

    ShellSpy();
    ShellSpy(const ShellSpy&) = delete;
    ShellSpy& operator=(const ShellSpy&) = delete;
    ~ShellSpy();

    const std::vector<Call>& Calls() const { return m_calls; }
    /// From now on the shell answers that no program is associated with the file.
    void Fail() { m_fail = true; }

private:
    using Code = std::array<unsigned char, 5>;

    static HINSTANCE WINAPI Record(HWND owner, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR folder,
                                   int show);
    static Code Exchange(const Code& code);

    std::vector<Call> m_calls;
    Code m_original;
    bool m_fail = false;
};
