/*
 * Answers message boxes, file dialogs, folder browsers and popup menus for a script. Each step
 * waits for its window, recognized by class, contents or creating library, and reads what it has
 * to return while the window still exists. Dialogs are then ended through Finish, which waits
 * until they are gone, so that the next step cannot find the old one. Menus are read through their
 * handles but operated by posted keys.
 */
#include "standin/driver/system_dialogs.h"

#include "standin/driver/play.h"

#include <commdlg.h>
#include <dlgs.h>
#include <shlobj.h>

#include <algorithm>
#include <filesystem>

namespace driver {
namespace {

// Every standard dialog has this class, the program's own included, so it takes a second mark to
// tell them apart.
constexpr const wchar_t* kDialogClass = L"#32770";
constexpr const wchar_t* kMenuClass = L"#32768";

/// Captions depend on the language, so a system dialog is known by the library that made it.
Window WaitForDialogOf(const wchar_t* library, const std::wstring& what)
{
    return WaitForWindow(
        [&](const Window& window) {
            // The instance stored with a window is the module that created it, which is compared
            // with the loaded library.
            const auto maker = reinterpret_cast<HMODULE>(::GetWindowLongPtrW(window.Handle(), GWLP_HINSTANCE));
            return window.ClassName() == kDialogClass && maker == ::GetModuleHandleW(library);
        },
        what);
}

Window WaitForFileDialog()
{
    return WaitForDialogOf(L"comdlg32.dll", L"a file dialog");
}

Window WaitForFolderBrowser()
{
    return WaitForDialogOf(L"shell32.dll", L"a folder browser");
}

/// A dialog with nothing but labels and buttons.
bool IsMessageBox(const Window& window)
{
    // At least one label is required, and any direct child that is neither a label nor a button
    // rules the window out. A dialog of the program built in the same way matches too.
    if (window.ClassName() != kDialogClass || !::FindWindowExW(window.Handle(), nullptr, L"Static", nullptr))
        return false;
    for (HWND child = ::GetWindow(window.Handle(), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (const std::wstring kind = Window(child).ClassName(); kind != L"Static" && kind != L"Button")
            return false;
    }
    return true;
}

void Finish(const Window& dialog, int button)
{
    // Click goes through Act, so a further modal window opened by the button does not keep this
    // step from going on to the wait.
    dialog.Item(button).Click();
    WaitUntil([&] { return !dialog.Exists(); }, L"\"" + dialog.Text() + L"\" to close");
}

/// The first label that has a text.
std::wstring FirstLabel(const Window& dialog)
{
    for (HWND label = nullptr; (label = ::FindWindowExW(dialog.Handle(), label, L"Static", nullptr));) {
        // The icon of a message box is a Static control as well, and must not be taken for its
        // message.
        const bool picture = (::GetWindowLongW(label, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
        if (const std::wstring text = Window(label).Text(); !picture && !text.empty())
            return text;
    }
    return {};
}

// Replaces the whole name at once. IsVisible is false for a null handle, so a dialog without the
// combo box falls through to the edit box, and Item throws when that is missing too.
void EnterFileName(const Window& dialog, const std::wstring& text)
{
    // The name is typed into a combo box or into an edit box, as the system likes.
    const Window combo(::GetDlgItem(dialog.Handle(), cmb13));
    ::SetWindowTextW((combo.IsVisible() ? combo : dialog.Item(edt1)).Handle(), text.c_str());
}

bool IsMenu(const Window& window)
{
    return window.ClassName() == kMenuClass;
}

HMENU MenuOf(const Window& window)
{
    return reinterpret_cast<HMENU>(::SendMessageW(window.Handle(), MN_GETHMENU, 0, 0));
}

Texts ItemTexts(HMENU menu)
{
    // Separators stay in the list as empty texts, so that an index here is also a menu position.
    // Texts are cut at 511 characters.
    Texts texts;
    for (int position = 0; position < ::GetMenuItemCount(menu); ++position) {
        wchar_t text[512] = {};
        ::GetMenuStringW(menu, position, text, std::size(text), MF_BYPOSITION);
        texts.emplace_back(text);
    }
    return texts;
}

int FindPosition(HMENU menu, const std::wstring& text)
{
    const Texts texts = ItemTexts(menu);
    const auto found = std::ranges::find(texts, text);
    if (found == texts.end())
        throw Failure(L"no menu item \"" + text + L'"');
    return found - texts.begin();
}

// An open menu does not take the keyboard focus, so Window::PressKey, which posts to the focused
// control, would miss it.
void PressMenuKey(const Window& menu, UINT key)
{
    ::PostMessageW(menu.Handle(), WM_KEYDOWN, key, 1);
    Settle();
}

} // namespace

std::wstring AnswerMessageBox(int button)
{
    const Window box = WaitForWindow(IsMessageBox, L"a message box");
    // Read before Finish, since the label is destroyed along with the box.
    const std::wstring text = FirstLabel(box);
    // Windows gives a lone OK button the identifier of Cancel.
    Finish(box, button == IDOK && !::GetDlgItem(box.Handle(), IDOK) ? IDCANCEL : button);
    return text;
}

void ChooseFiles(const Texts& paths)
{
    const Window dialog = WaitForFileDialog();
    // An empty list throws std::out_of_range here.
    std::wstring names = paths.at(0);
    if (paths.size() > 1) {
        // Confirming a folder's name opens that folder.
        const size_t nameStart = paths[0].find_last_of(L"\\/") + 1;
        EnterFileName(dialog, paths[0].substr(0, nameStart));
        dialog.Item(IDOK).Click();
        names.clear();
        for (const std::wstring& path : paths)
            names += L'"' + path.substr(nameStart) + L"\" ";
    }
    EnterFileName(dialog, names);
    Finish(dialog, IDOK);
}

std::wstring CancelFileDialog()
{
    const Window dialog = WaitForFileDialog();
    wchar_t folder[MAX_PATH] = {};
    ::SendMessageW(dialog.Handle(), CDM_GETFOLDERPATH, std::size(folder), reinterpret_cast<LPARAM>(folder));
    Finish(dialog, IDCANCEL);
    return folder;
}

void ChooseFolder(const std::wstring& path)
{
    const Window browser = WaitForFolderBrowser();
    const Window tree = browser.ItemOfClass(L"SysTreeView32");

    // Asked for a whole path, Wine's browser misses folders that have changed lately, so it only finds the drive.
    const std::filesystem::path folder(path);
    // C:\a\b is split into the drive C:\, which the message selects, and the names a and b, which
    // are looked up level by level.
    const std::wstring drive = folder.root_path();
    ::SendMessageW(browser.Handle(), BFFM_SETSELECTIONW, /*isText=*/TRUE, reinterpret_cast<LPARAM>(drive.c_str()));
    Texts place = tree.SelectedTreePath();
    for (const std::filesystem::path& name : folder.relative_path()) {
        // The plus key of the number pad expands the selected item, so that its children can be
        // listed.
        tree.PressKey(VK_ADD);
        const Texts children = tree.TreeChildren(place);
        // Compared without regard to case, as Windows treats file names.
        const auto found = std::ranges::find_if(
            children, [&](const std::wstring& child) { return ::lstrcmpiW(child.c_str(), name.c_str()) == 0; });
        if (found == children.end())
            throw Failure(L"the folder browser does not show " + path);
        place.push_back(*found);
        tree.SelectTreePath(place);
    }
    Finish(browser, IDOK);
}

std::wstring CancelFolderBrowser()
{
    const Window browser = WaitForFolderBrowser();
    const std::wstring title = FirstLabel(browser);
    Finish(browser, IDCANCEL);
    return title;
}

bool IsMenuOpen()
{
    return std::ranges::any_of(OpenWindows(), IsMenu);
}

Texts MenuItems(const Texts& path)
{
    HMENU menu = MenuOf(WaitForWindow(IsMenu, L"a menu"));
    // Submenus are read without being opened. An item that has none gives a null handle, whose
    // item count is -1, so the result is empty.
    for (const std::wstring& text : path)
        menu = ::GetSubMenu(menu, FindPosition(menu, text));
    return ItemTexts(menu);
}

void PickMenuItem(const Texts& path)
{
    const Window window = WaitForWindow(IsMenu, L"a menu");
    HMENU menu = MenuOf(window);
    for (const std::wstring& text : path) {
        const int position = FindPosition(menu, text);
        const auto highlighted = [&] { return ::GetMenuState(menu, position, MF_BYPOSITION) & MF_HILITE; };
        // The highlight wraps around at the end, so as many presses as there are items are enough
        // to pass them all; an item that is still not highlighted then cannot be reached.
        for (int presses = ::GetMenuItemCount(menu); presses > 0 && !highlighted(); --presses)
            PressMenuKey(window, VK_DOWN);
        if (!highlighted())
            throw Failure(L"cannot reach the menu item \"" + text + L'"');
        // Fetched before Enter, which closes the menu when the item is a command. The keys still
        // go to the first popup's window, as the menu loop passes them on to the submenu that is
        // open.
        menu = ::GetSubMenu(menu, position);
        PressMenuKey(window, VK_RETURN);
    }
}

void CancelMenu()
{
    const Window window = WaitForWindow(IsMenu, L"a menu");
    // Escape closes one level at a time, so it is repeated until no popup is left.
    WaitUntil(
        [&] {
            ::PostMessageW(window.Handle(), WM_KEYDOWN, VK_ESCAPE, 1);
            Settle();
            return !IsMenuOpen();
        },
        L"the menu to close");
}

} // namespace driver
