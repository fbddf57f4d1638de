#pragma once

#include <string>

#include "standin/host/window/viewport.h"

namespace standin {

/// Where the mouse is over the sheet.
struct Pointer {
    POINT pixel{};
    Point exact;
    Point snapped;
    /// Ctrl or Shift is held.
    bool adding = false;
};

/// A note beside the cursor.
struct Tip {
    std::wstring text;
    /// A bitmap resource of the module; 0 for none.
    int bitmap = 0;
    HMODULE module = nullptr;
};

/// What the mouse does in the sheet at the moment.
class Tool {
public:
    virtual ~Tool() = default;

    virtual void OnMove(const Pointer& pointer, const Viewport& viewport) = 0;
    /// False leaves the press to the view, which pans until the button is released.
    virtual bool OnPress(const Pointer& pointer, const Viewport& viewport) = 0;
    virtual void OnRelease(const Pointer&) {}
    /// In place of the second press.
    virtual void OnDoubleClick(const Pointer& pointer, const Viewport& viewport) { OnPress(pointer, viewport); }
    /// Esc or the right button.
    virtual void OnCancel() = 0;

    virtual void Paint(HDC context, const Viewport& viewport) const = 0;
    virtual HCURSOR Cursor() const = 0;
    virtual Tip CurrentTip() const = 0;
    /// For the status line: what the user can do now.
    virtual std::wstring Advice() const = 0;
};

} // namespace standin
