#pragma once

#include <windows.h>

#include <commctrl.h>
#include <functional>
#include <string>
#include <vector>

#include "platform/framework/ui/window_ref.h"

namespace standin {

/// The menus, the toolbar and the keys of a window, and the commands behind them.
class CommandBar {
public:
    struct Command {
        /// A key's name may follow a tab.
        std::wstring text;
        std::function<void()> run;
        std::function<bool()> isEnabled;
        /// Its command number is filled in.
        ACCEL key{};
    };

    CommandBar() = default;
    CommandBar(const CommandBar&) = delete;
    CommandBar& operator=(const CommandBar&) = delete;
    ~CommandBar();

    void Create(HWND owner);

    void BeginMenu(const std::wstring& title);
    /// Adds an item to the menu last begun, and returns the command's number.
    int AddItem(Command command);
    void AddMenuSeparator();
    /// The bitmap is a resource of `module`; without a module the button has only its text.
    void AddButton(int command, const std::wstring& text, HMODULE module = nullptr, unsigned bitmap = 0);
    void AddButtonSeparator();

    /// Fits the toolbar to its owner and returns its height.
    int Layout() const;
    /// Greys out what is not enabled.
    void Update() const;
    /// False when there is no such command. One that is not enabled does nothing.
    bool Run(int command) const;
    /// True when the message was a command's key.
    bool TranslateKey(MSG& message);

private:
    int AddImage(HMODULE module, unsigned bitmap) const;

    HWND m_owner = nullptr;
    /// The owner window frees its menus.
    HMENU m_menuBar = nullptr;
    HMENU m_menu = nullptr;
    WindowRef m_toolbar;
    HIMAGELIST m_images = nullptr;
    HACCEL m_keys = nullptr;
    std::vector<Command> m_commands;
};

} // namespace standin
