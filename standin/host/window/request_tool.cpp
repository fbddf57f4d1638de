#include "standin/host/window/request_tool.h"

#include "platform/framework/ui/gdi.h"
#include "standin/host/steering.h"

namespace standin {

namespace {

constexpr double kAngleStep = 5.0;

} // namespace

void RequestTool::Reset()
{
    m_events.clear();
    m_first.reset();
}

void RequestTool::Post(CursorEvent event)
{
    m_events.push_back(std::move(event));
}

std::optional<CursorEvent> RequestTool::TakeEvent()
{
    if (m_events.empty())
        return std::nullopt;
    CursorEvent event = std::move(m_events.front());
    m_events.pop_front();
    return event;
}

double RequestTool::Angle() const
{
    return std::round(AngleOf(m_cursor - *m_first) / kAngleStep) * kAngleStep + 0.0;
}

void RequestTool::OnMove(const Pointer& pointer, const Viewport&)
{
    m_cursor = pointer.snapped;
    if (m_request.wantsAngle && m_first)
        Post(CursorEvent::Move(m_first->x, m_first->y, Angle()));
    else
        Post(CursorEvent::Move(m_cursor.x, m_cursor.y));
}

bool RequestTool::OnPress(const Pointer& pointer, const Viewport&)
{
    m_cursor = pointer.snapped;
    if (!m_request.wantsAngle)
        Post(CursorEvent::Click(m_cursor.x, m_cursor.y));
    else if (m_first)
        Post(CursorEvent::Click(m_first->x, m_first->y, Angle()));
    m_first = m_first ? std::nullopt : std::optional(m_cursor);
    return true;
}

void RequestTool::OnCancel()
{
    Post(CursorEvent::Cancel());
}

void RequestTool::Paint(HDC context, const Viewport& viewport) const
{
    if (!m_request.wantsAngle || !m_first)
        return;
    const CPen dotted(CreatePen(PS_DOT, 1, RGB(110, 110, 110)));
    const ScopedSelection pen(context, dotted.get());
    const POINT ray[] = {viewport.PixelOf(*m_first), viewport.PixelOf(m_cursor)};
    Polyline(context, ray, std::size(ray));
}

HCURSOR RequestTool::Cursor() const
{
    return LoadCursorW(nullptr, IDC_CROSS);
}

Tip RequestTool::CurrentTip() const
{
    if (!m_first)
        return {};
    if (m_request.wantsAngle)
        return {std::to_wstring(std::lround(Angle())) + L"°"};
    return {std::to_wstring(std::lround(Length(m_cursor - *m_first))) + L" mm"};
}

std::wstring RequestTool::Advice() const
{
    if (m_request.panel)
        return L"Type a value into the panel and press Enter; then Apply, or Enter again. Esc cancels.";
    if (m_request.wantsAngle)
        return m_first ? L"Turn the object with the mouse and click. Esc cancels."
                       : L"Click the object's place; its angle comes next. Esc cancels.";
    if (m_first)
        return L"Click the second point. Esc ends the command.";
    // Only a request for two points shows nothing at the cursor.
    return Phantom() == 0 ? L"Click the first point. Esc ends the command." : L"Click the object's place. Esc cancels.";
}

} // namespace standin
