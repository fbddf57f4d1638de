#include "standin/host/window/sheet_view.h"

#include <windowsx.h>

#include "standin/host/steering.h"
#include "standin/host/window/plain_window.h"

namespace standin {

namespace {

constexpr Rect kEmptySheetExtent{{-1000.0, -500.0}, {11000.0, 6500.0}};
constexpr double kZoomPerWheelClick = 1.25;
constexpr int kSnapStepsPerGridLine = 10;

constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kGrid = RGB(238, 241, 245);
constexpr COLORREF kAxes = RGB(208, 215, 225);
constexpr COLORREF kTipFace = RGB(255, 252, 225);
constexpr COLORREF kTipBorder = RGB(150, 145, 110);

POINT PointIn(LPARAM lParam)
{
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

} // namespace

void SheetView::Create(const WindowRef& parent)
{
    CreateChild(PlainWindowClass(), WS_CHILD | WS_VISIBLE | WS_BORDER, {}, parent, 0);
}

void SheetView::UseTool(Tool& tool)
{
    m_tool = &tool;
    Invalidate(false);
}

void SheetView::Fit()
{
    const Rect drawing = Bounds();
    const RECT client = GetClientRect();
    m_viewport.Fit(drawing.IsEmpty() ? kEmptySheetExtent : drawing, {client.right, client.bottom});
    Invalidate(false);
}

void SheetView::Zoom(double factor)
{
    const RECT client = GetClientRect();
    m_viewport.Zoom(factor, {client.right / 2, client.bottom / 2});
    Invalidate(false);
}

bool SheetView::PreTranslateMessage(MSG& message)
{
    if (message.message != WM_KEYDOWN || message.wParam != VK_ESCAPE)
        return false;
    m_tool->OnCancel();
    Invalidate(false);
    m_onInput();
    return true;
}

bool SheetView::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message) {
    case WM_ERASEBKGND:
        result = TRUE;
        return true;
    case WM_SETCURSOR:
        SetCursor(m_tool->Cursor());
        result = TRUE;
        return true;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_RBUTTONUP:
        OnMouse(message, PointerAt(PointIn(lParam), wParam));
        break;
    case WM_MOUSEWHEEL:
        OnWheel(wParam, lParam);
        break;
    case WM_MOUSELEAVE:
        m_pointer.reset();
        break;
    case WM_CAPTURECHANGED:
        m_panning = false;
        return true;
    default:
        return CWnd::OnWndMsg(message, wParam, lParam, result);
    }
    Invalidate(false);
    m_onInput();
    return true;
}

Pointer SheetView::PointerAt(POINT pixel, WPARAM keys) const
{
    const Point exact = m_viewport.PointAt(pixel);
    return {pixel, exact, m_viewport.Snap(exact), (keys & (MK_CONTROL | MK_SHIFT)) != 0};
}

void SheetView::OnMouse(UINT message, const Pointer& pointer)
{
    const std::optional<Pointer> previous = std::exchange(m_pointer, pointer);
    switch (message) {
    case WM_MOUSEMOVE:
        if (!previous) {
            TRACKMOUSEEVENT leaving{sizeof leaving, TME_LEAVE, m_hWnd, 0};
            TrackMouseEvent(&leaving);
        }
        if (m_panning && previous)
            m_viewport.Pan(pointer.pixel.x - previous->pixel.x, pointer.pixel.y - previous->pixel.y);
        else
            m_tool->OnMove(pointer, m_viewport);
        SetCursor(m_tool->Cursor());
        break;
    case WM_LBUTTONDOWN:
    case WM_MBUTTONDOWN:
        SetFocus();
        SetCapture(m_hWnd);
        m_panning = message == WM_MBUTTONDOWN || !m_tool->OnPress(pointer, m_viewport);
        break;
    case WM_LBUTTONDBLCLK:
        m_tool->OnDoubleClick(pointer, m_viewport);
        break;
    case WM_LBUTTONUP:
        ReleaseCapture();
        m_tool->OnRelease(pointer);
        break;
    case WM_MBUTTONUP:
        ReleaseCapture();
        break;
    case WM_RBUTTONUP:
        m_tool->OnCancel();
        break;
    }
}

void SheetView::OnWheel(WPARAM wParam, LPARAM lParam)
{
    POINT pixel = PointIn(lParam);
    ScreenToClient(m_hWnd, &pixel);
    const double clicks = static_cast<double>(GET_WHEEL_DELTA_WPARAM(wParam)) / WHEEL_DELTA;
    m_viewport.Zoom(std::pow(kZoomPerWheelClick, clicks), pixel);
}

bool SheetView::OnPaint()
{
    const CPaintDC screen(m_hWnd);
    const RECT client = GetClientRect();
    const CBitmap buffer(CreateCompatibleBitmap(screen, client.right, client.bottom));
    const CMemoryDC context(screen, buffer.get());

    context.FillSolidRect(client, kPaper);
    PaintGrid(context, client);
    PaintSheet(context, m_viewport.ToPixels());
    const ScopedSelection font(context, InterfaceFont());
    SetBkMode(context, TRANSPARENT);
    m_tool->Paint(context, m_viewport);
    PaintTip(context, client);

    BitBlt(screen, 0, 0, client.right, client.bottom, context, 0, 0, SRCCOPY);
    return true;
}

void SheetView::PaintGrid(const CDC& context, const RECT& client) const
{
    const auto cross = [&](Point point, COLORREF colour) {
        const POINT pixel = m_viewport.PixelOf(point);
        context.FillSolidRect({pixel.x, 0, pixel.x + 1, client.bottom}, colour);
        context.FillSolidRect({0, pixel.y, client.right, pixel.y + 1}, colour);
    };

    // Crosses along the diagonal make the whole grid.
    const double step = m_viewport.SnapStep() * kSnapStepsPerGridLine;
    const Point corner = m_viewport.PointAt({0, client.bottom});
    const Point first{std::floor(corner.x / step) * step, std::floor(corner.y / step) * step};
    const double reach = std::max(client.right, client.bottom) * m_viewport.MillimetresPerPixel() + step;
    for (double offset = 0.0; offset <= reach; offset += step)
        cross(first + Point{offset, offset}, kGrid);
    cross({}, kAxes);
}

void SheetView::PaintTip(const CDC& context, const RECT& client) const
{
    constexpr int kPadding = 4;
    constexpr int kDistance = 18;

    const Tip tip = m_tool->CurrentTip();
    const CBitmap picture(tip.bitmap != 0 ? LoadBitmapW(tip.module, MAKEINTRESOURCEW(tip.bitmap)) : nullptr);
    if (!m_pointer || (tip.text.empty() && !picture))
        return;

    BITMAP size{};
    GetObjectW(picture.get(), sizeof size, &size);
    RECT text{};
    if (!tip.text.empty())
        DrawTextW(context, tip.text.c_str(), -1, &text, DT_CALCRECT | DT_NOPREFIX);

    const LONG width = size.bmWidth + text.right + 2 * kPadding;
    const LONG height = std::max(size.bmHeight, text.bottom) + 2 * kPadding;
    const LONG left = std::min(m_pointer->pixel.x + kDistance, client.right - width);
    const LONG top = std::min(m_pointer->pixel.y + kDistance, client.bottom - height);
    context.FillSolidRect({left, top, left + width, top + height}, kTipBorder);
    context.FillSolidRect({left + 1, top + 1, left + width - 1, top + height - 1}, kTipFace);

    const POINT inside{left + kPadding, top + kPadding};
    if (picture)
        context.DrawBitmap({inside.x, inside.y, inside.x + size.bmWidth, inside.y + size.bmHeight}, picture.get());
    OffsetRect(&text, inside.x + size.bmWidth, inside.y);
    SetTextColor(context, RGB(0, 0, 0));
    DrawTextW(context, tip.text.c_str(), -1, &text, DT_NOPREFIX);
}

} // namespace standin
