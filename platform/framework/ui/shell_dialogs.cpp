#include "platform/framework/ui/shell_dialogs.h"

#include "platform/framework/com_scope.h"
#include "platform/framework/ui/gdi.h"

#include <commdlg.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <string>

namespace ui {
namespace {

constexpr size_t kLongestPath = 4096;

const wchar_t* NullIfEmpty(const CString& text)
{
    return text.IsEmpty() ? nullptr : text.GetString();
}

/// The texts that the dialog left in its buffer: one full path, or a folder and the names in it.
std::vector<std::wstring> RunFileDialog(HWND owner, const CString& filter, const CString& initialFolder,
                                        size_t bufferLength, DWORD flags)
{
    std::wstring masks{std::wstring_view(filter)};
    std::replace(masks.begin(), masks.end(), L'|', L'\0');
    masks += L'\0';
    std::vector<wchar_t> buffer(bufferLength + 2);

    OPENFILENAMEW request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = owner;
    request.lpstrFilter = masks.c_str();
    request.lpstrFile = buffer.data();
    request.nMaxFile = static_cast<DWORD>(bufferLength);
    request.lpstrInitialDir = NullIfEmpty(initialFolder);
    // The current folder is the host's, so the dialog must not move it.
    request.Flags = flags | OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (!::GetOpenFileNameW(&request))
        return {};

    // After a single full path the buffer may hold leftovers; only a list has a terminator before the first name.
    const bool list = request.nFileOffset > 0 && buffer[request.nFileOffset - 1] == L'\0';
    if (!list)
        return {buffer.data()};
    std::vector<std::wstring> texts;
    for (const wchar_t* text = buffer.data(); *text; text += texts.back().size() + 1)
        texts.emplace_back(text);
    return texts;
}

void FreeItemList(void* list)
{
    ::CoTaskMemFree(list);
}

} // namespace

std::optional<CString> AskForFile(HWND owner, const CString& filter, const CString& initialFolder)
{
    const auto texts = RunFileDialog(owner, filter, initialFolder, kLongestPath, 0);
    if (texts.empty())
        return std::nullopt;
    return CString(texts.front());
}

std::vector<CString> AskForFiles(HWND owner, const CString& filter, const CString& initialFolder, size_t bufferLength)
{
    const auto texts = RunFileDialog(owner, filter, initialFolder, bufferLength, OFN_ALLOWMULTISELECT);
    if (texts.size() == 1)
        return {CString(texts.front())};

    std::vector<CString> paths;
    for (size_t i = 1; i < texts.size(); ++i) {
        const std::wstring& folder = texts.front();
        paths.emplace_back(folder + (folder.ends_with(L'\\') ? L"" : L"\\") + texts[i]);
    }
    return paths;
}

std::optional<CString> AskForFolder(HWND owner, const CString& title)
{
    const cComScope ole(cComScope::Kind::Ole);
    wchar_t displayName[MAX_PATH] = {};
    BROWSEINFOW request{};
    request.hwndOwner = owner;
    request.pszDisplayName = displayName;
    request.lpszTitle = title.GetString();
    request.ulFlags = BIF_NEWDIALOGSTYLE;
    const OwnedHandle<PIDLIST_ABSOLUTE, FreeItemList> chosen(::SHBrowseForFolderW(&request));
    if (!chosen)
        return std::nullopt;

    wchar_t path[MAX_PATH] = {};
    return ::SHGetPathFromIDListW(chosen.get(), path) ? CString(path) : CString();
}

bool ShellOpen(HWND owner, const CString& file, const CString& parameters, const CString& workingFolder, int show)
{
    constexpr INT_PTR kHighestErrorCode = 32;
    const HINSTANCE result =
        ::ShellExecuteW(owner, L"open", file.GetString(), NullIfEmpty(parameters), NullIfEmpty(workingFolder), show);
    return reinterpret_cast<INT_PTR>(result) > kHighestErrorCode;
}

} // namespace ui
