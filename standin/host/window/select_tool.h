#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "standin/host/window/libraries.h"
#include "standin/host/window/tool.h"

namespace standin {

/// The mouse between commands: it selects objects and drags the hot points of a single selected one.
class SelectTool : public Tool {
public:
    struct Handlers {
        /// An object was double-clicked.
        std::function<void()> edit;
        /// A drag has changed the drawing.
        std::function<void()> changed;
    };

    SelectTool(const Libraries& libraries, Handlers handlers) : m_libraries(libraries), m_handlers(std::move(handlers))
    {
    }

    /// Makes these the selection and shows the hot points anew.
    void SelectObjects(const std::vector<HostRef>& objects);
    /// Lets go of the library's object, so that a command may change it.
    void HideHotPoints();
    /// Where the selected object has its first hot point, if it has any.
    std::optional<Point> Anchor() const;
    bool IsDragging() const { return m_dragging; }

    void OnMove(const Pointer& pointer, const Viewport& viewport) override;
    bool OnPress(const Pointer& pointer, const Viewport& viewport) override;
    void OnRelease(const Pointer& pointer) override;
    void OnDoubleClick(const Pointer& pointer, const Viewport& viewport) override;
    void OnCancel() override;

    void Paint(HDC context, const Viewport& viewport) const override;
    HCURSOR Cursor() const override;
    Tip CurrentTip() const override;
    std::wstring Advice() const override;

private:
    std::optional<size_t> HotPointAt(POINT pixel, const Viewport& viewport) const;
    void EndDrag(bool accept);

    const Libraries& m_libraries;
    Handlers m_handlers;
    std::unique_ptr<HotPointSession> m_session;
    /// The hot point under the cursor, or the one being dragged.
    std::optional<size_t> m_hot;
    /// Where the button went down on a hot point. It is a drag only once the mouse has left that place.
    std::optional<POINT> m_pressedAt;
    bool m_dragging = false;
};

} // namespace standin
