#pragma once

#include <string>

#include "standin/driver/window.h"
#include "standin/host/window/main_window.h"

namespace tour {

/// Somebody at the host's window, with a mouse and a keyboard. Use it inside driver::Play. Points are the sheet's; the
/// cursor snaps, so round ones are hit exactly.
class User {
public:
    explicit User(const standin::MainWindow& host) : m_host(host) {}

    driver::Window Frame() const { return driver::Window(m_host.GetSafeHwnd()); }
    driver::Window Panel() const { return driver::Window(m_host.Panel().GetSafeHwnd()); }

    /// Chooses the item whose text, without its access key and its key's name, is `item`.
    void ChooseMenu(const std::wstring& menu, const std::wstring& item) const;
    void PressKey(UINT virtualKey) const;

    void MoveTo(standin::Point point) const;
    void Click(standin::Point point) const;
    void CtrlClick(standin::Point point) const;
    void DoubleClick(standin::Point point) const;
    /// Presses the button at one point and moves to the other; Release ends the drag.
    void Drag(standin::Point from, standin::Point to) const;
    void Release(standin::Point point) const;

private:
    void Mouse(UINT message, WPARAM keys, standin::Point point) const;

    const standin::MainWindow& m_host;
};

} // namespace tour
