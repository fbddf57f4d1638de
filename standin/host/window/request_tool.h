#pragma once

#include <deque>
#include <optional>

#include "standin/host/types/cursor_event.h"
#include "standin/host/window/tool.h"

namespace standin {

/// The mouse during a library's point request: it makes the request's events. For a point and an angle, the first
/// click only fixes the point; the library gets its click when the second has given the angle.
class RequestTool : public Tool {
public:
    /// Forgets the last request.
    void Reset();
    const RequestInfo& Request() const { return m_request; }
    void SetRequest(const RequestInfo& request) { m_request = request; }

    void Post(CursorEvent event);
    std::optional<CursorEvent> TakeEvent();

    void OnMove(const Pointer& pointer, const Viewport& viewport) override;
    bool OnPress(const Pointer& pointer, const Viewport& viewport) override;
    void OnCancel() override;

    void Paint(HDC context, const Viewport& viewport) const override;
    HCURSOR Cursor() const override;
    Tip CurrentTip() const override;
    std::wstring Advice() const override;

private:
    double Angle() const;

    RequestInfo m_request;
    std::deque<CursorEvent> m_events;
    /// The fixed point while the angle is being shown, or the first of two points.
    std::optional<Point> m_first;
    Point m_cursor;
};

} // namespace standin
