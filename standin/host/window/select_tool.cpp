#include "standin/host/window/select_tool.h"

#include "platform/framework/ui/gdi.h"

namespace standin {

namespace {

// In pixels.
constexpr int kHandleRadius = 4;
constexpr int kMarkRadius = 1;
constexpr int kReach = 6;
constexpr int kDragThreshold = 3;

bool AreWithin(POINT a, POINT b, int distance)
{
    return std::abs(a.x - b.x) <= distance && std::abs(a.y - b.y) <= distance;
}

/// A point for which the library has no cursor is only a mark.
bool IsHandle(const HotPoint& point)
{
    return point.cursor != 0;
}

HostRef ObjectUnder(const Pointer& pointer, const Viewport& viewport)
{
    return ObjectAt(pointer.exact, kReach * viewport.MillimetresPerPixel());
}

} // namespace

void SelectTool::SelectObjects(const std::vector<HostRef>& objects)
{
    HideHotPoints();
    Select(objects);
    if (objects.size() != 1)
        return;
    if (const Library* owner = m_libraries.OwnerOf(objects.front()))
        m_session = HotPointSession::Open(*owner, objects.front());
}

void SelectTool::HideHotPoints()
{
    m_session.reset();
    m_hot.reset();
    m_pressedAt.reset();
    m_dragging = false;
}

std::optional<Point> SelectTool::Anchor() const
{
    if (!m_session || m_session->Points().empty())
        return std::nullopt;
    return m_session->Points().front().point;
}

std::optional<size_t> SelectTool::HotPointAt(POINT pixel, const Viewport& viewport) const
{
    if (!m_session)
        return std::nullopt;

    std::optional<size_t> nearest;
    double reach = kReach * viewport.MillimetresPerPixel();
    for (size_t i = 0; i < m_session->Points().size(); ++i) {
        const HotPoint& point = m_session->Points()[i];
        const double distance = Length(point.point - viewport.PointAt(pixel));
        if (IsHandle(point) && distance < reach) {
            reach = distance;
            nearest = i;
        }
    }
    return nearest;
}

void SelectTool::OnMove(const Pointer& pointer, const Viewport& viewport)
{
    if (m_pressedAt && !AreWithin(*m_pressedAt, pointer.pixel, kDragThreshold)) {
        m_pressedAt.reset();
        m_dragging = m_session->Begin(static_cast<int>(*m_hot));
    }
    if (m_dragging)
        m_session->Move(pointer.snapped);
    else if (!m_pressedAt)
        m_hot = HotPointAt(pointer.pixel, viewport);
}

bool SelectTool::OnPress(const Pointer& pointer, const Viewport& viewport)
{
    if (m_dragging)
        return true;
    m_hot = HotPointAt(pointer.pixel, viewport);
    if (m_hot) {
        m_pressedAt = pointer.pixel;
        return true;
    }

    const HostRef object = ObjectUnder(pointer, viewport);
    std::vector<HostRef> selection = pointer.adding ? Selection() : std::vector<HostRef>();
    if (object != 0 && std::erase(selection, object) == 0)
        selection.push_back(object);
    SelectObjects(selection);
    return object != 0;
}

void SelectTool::OnRelease(const Pointer& pointer)
{
    m_pressedAt.reset();
    if (m_dragging)
        EndDrag(m_session->Move(pointer.snapped));
}

void SelectTool::OnDoubleClick(const Pointer& pointer, const Viewport& viewport)
{
    // The first click need not have selected anything: it may have ended a request.
    const bool onSelected = m_hot || Selection() == std::vector{ObjectUnder(pointer, viewport)};
    if (onSelected && !pointer.adding)
        m_handlers.edit();
    else
        OnPress(pointer, viewport);
}

void SelectTool::OnCancel()
{
    if (m_dragging)
        EndDrag(false);
    else
        SelectObjects({});
}

void SelectTool::EndDrag(bool accept)
{
    const bool changed = m_session->End(accept);
    SelectObjects({m_session->Object()});
    if (changed)
        m_handlers.changed();
}

void SelectTool::Paint(HDC context, const Viewport& viewport) const
{
    if (!m_session || m_dragging)
        return;

    const ScopedSelection pen(context, GetStockObject(BLACK_PEN));
    const ScopedSelection brush(context, GetStockObject(DC_BRUSH));
    for (size_t i = 0; i < m_session->Points().size(); ++i) {
        const HotPoint& point = m_session->Points()[i];
        const POINT at = viewport.PixelOf(point.point);
        const int radius = IsHandle(point) ? kHandleRadius : kMarkRadius;
        SetDCBrushColor(context, m_hot == i ? RGB(255, 90, 60) : RGB(255, 214, 70));
        Rectangle(context, at.x - radius, at.y - radius, at.x + radius + 1, at.y + radius + 1);
    }
}

HCURSOR SelectTool::Cursor() const
{
    if (!m_hot)
        return LoadCursorW(nullptr, IDC_ARROW);
    const HotPoint& point = m_session->Points()[*m_hot];
    return LoadCursorW(point.module, MAKEINTRESOURCEW(point.cursor));
}

Tip SelectTool::CurrentTip() const
{
    if (m_dragging)
        return {m_session->DragText()};
    if (!m_hot)
        return {};
    const HotPoint& point = m_session->Points()[*m_hot];
    return {point.hint.value_or(L""), point.bitmap, point.module};
}

std::wstring SelectTool::Advice() const
{
    if (m_dragging)
        return L"Release the button to finish. Esc cancels.";
    if (m_session)
        return L"Drag a yellow point to move, stretch or turn the object. Double-click to edit it. Ctrl+click adds "
               L"another.";
    if (const size_t count = Selection().size())
        return std::to_wstring(count) + L" selected. Ctrl+click adds or removes an object; Esc selects none.";
    if (SheetObjects().empty())
        return L"Press the first button of the toolbar to pick a door, a window or a wall and place it.";
    return L"Click an object to select it, double-click to edit it. Drag the empty sheet to pan; the wheel zooms.";
}

} // namespace standin
