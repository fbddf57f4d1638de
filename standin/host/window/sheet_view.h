#pragma once

#include <functional>
#include <optional>

#include "platform/framework/ui/gdi.h"
#include "platform/framework/ui/wnd.h"
#include "standin/host/window/tool.h"

namespace standin {

/// Shows the current sheet, pans and zooms it, and hands the rest of the mouse to a tool.
class SheetView : public CWnd {
public:
    /// `onInput` is called after each thing that the user does here.
    SheetView(Tool& tool, std::function<void()> onInput) : m_tool(&tool), m_onInput(std::move(onInput)) {}

    void Create(const WindowRef& parent);

    Tool& CurrentTool() const { return *m_tool; }
    void UseTool(Tool& tool);

    const Viewport& GetViewport() const { return m_viewport; }
    /// None while the mouse is elsewhere.
    const std::optional<Pointer>& CurrentPointer() const { return m_pointer; }

    /// Shows the whole drawing, or room for a small building when there is none.
    void Fit();
    void Zoom(double factor);

    /// Takes Esc, wherever the focus is. As a menu's key it would be ignored during a drag.
    bool PreTranslateMessage(MSG& message) override;

protected:
    bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    bool OnPaint() override;

private:
    Pointer PointerAt(POINT pixel, WPARAM keys) const;
    void OnMouse(UINT message, const Pointer& pointer);
    void OnWheel(WPARAM wParam, LPARAM lParam);

    void PaintGrid(const CDC& context, const RECT& client) const;
    void PaintTip(const CDC& context, const RECT& client) const;

    Tool* m_tool;
    std::function<void()> m_onInput;
    Viewport m_viewport;
    std::optional<Pointer> m_pointer;
    bool m_panning = false;
};

} // namespace standin
