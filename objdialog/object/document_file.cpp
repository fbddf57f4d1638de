#include "objdialog/object/document_file.h"

#include <windows.h>

#include <shlwapi.h>

#include "objmodel/text/text_utils.h"

#include <algorithm>

namespace {

constexpr std::wstring_view kRunningTypes[] = {
    // Programs, libraries and installers
    L"exe", L"com", L"scr", L"pif", L"cpl", L"dll", L"ocx", L"sys", L"drv", L"vlx", L"xll", L"wll", L"msi", L"msp",
    L"mst", L"msu", L"msix", L"msixbundle", L"appx", L"appxbundle", L"appinstaller", L"application", L"xbap", L"vsto",
    L"gadget", L"diagcab", L"jar", L"jnlp",
    // Scripts
    L"bat", L"cmd", L"js", L"jse", L"vb", L"vbs", L"vbe", L"ws", L"wsf", L"wsh", L"wsc", L"sct", L"hta", L"ps1", L"ps2",
    L"psm1", L"psd1", L"psc1", L"psc2", L"ps1xml", L"msh", L"py", L"pyw", L"pyc", L"pyo", L"pyz", L"pyzw", L"pl", L"rb",
    L"rbw", L"tcl", L"sh", L"ahk", L"au3",
    // Shortcuts, and whatever else carries commands or changes the system
    L"lnk", L"url", L"website", L"scf", L"shs", L"shb", L"desktop", L"reg", L"inf", L"ins", L"isp", L"msc", L"chm",
    L"hlp", L"rdp", L"wsb", L"theme", L"themepack", L"iqy", L"slk", L"xla", L"xlam", L"ppa", L"ppam", L"ade", L"adp",
    L"mde", L"accde"};

bool IsPlainCharacter(wchar_t character)
{
    return (character >= L'0' && character <= L'9') || (character >= L'a' && character <= L'z') ||
           (character >= L'A' && character <= L'Z');
}

/// The name by which the file system knows the file, since a short name may hide the type. Empty for a missing file.
std::wstring GetLongName(const CString& path)
{
    std::wstring name(::GetLongPathNameW(path.GetString(), nullptr, 0), L'\0');
    const DWORD length = ::GetLongPathNameW(path.GetString(), name.data(), name.size());
    name.resize(length < name.size() ? length : 0);
    return name;
}

} // namespace

bool MayRunCode(std::wstring_view path)
{
    // A quote or a null ends the name early for the shell, and a colon after the drive's names a stream of a file.
    if (path.find_first_of(std::wstring_view(L"\"\0", 2)) != path.npos || path.find(L':', 2) != path.npos)
        return true;

    // Windows drops dots and blanks at the end of a name.
    path = path.substr(0, path.find_last_not_of(L". ") + 1);
    // For a name without a type the shell tries those of programs.
    const size_t dot = path.find_last_of(L'.');
    if (dot == path.npos)
        return true;
    const std::wstring_view type = path.substr(dot + 1);
    if (!std::ranges::all_of(type, IsPlainCharacter))
        return true;

    return std::ranges::any_of(kRunningTypes, [&](std::wstring_view running) { return EqualsNoCase(type, running); }) ||
           ::AssocIsDangerous(std::wstring(path.substr(dot)).c_str());
}

bool IsHarmlessDocument(const CString& path)
{
    // For a missing file the shell would look for others of a like name.
    const std::wstring name = GetLongName(path);
    return !name.empty() && !MayRunCode(path) && !MayRunCode(name);
}
