/*
 * Draws the chosen object in the preview frame and lets the user pick its base point there. The
 * drawing lives in a scratch document that OpenPreview opens and ClosePreview releases. Inserting
 * the object refills the placement modes, and that leads on to LayoutHotPoints, which turns hot
 * points into frame pixels in m_marks. Painting and mouse clicks both work from that list.
 */
#include "objdialog/object/dlg_object.h"

#include "objdialog/object/preview_fit.h"
#include "objmodel/placed/host_document.h"
#include "objmodel/placed/object.h"
#include "objmodel/placed/scratch_document.h"
#include "platform/framework/guard.h"
#include "platform/framework/ui/resources.h"
#include "resources/plotix/resource_ids.h"

#include <algorithm>

namespace {

// In pixels
constexpr int kMarkRadius = 6;
constexpr int kMarkPenWidth = 2;
constexpr int kPickDistance = 8;

constexpr COLORREF kMarkOutline = RGB(50, 200, 50);
constexpr COLORREF kMarkFill = RGB(255, 255, 255);
constexpr COLORREF kBaseMarkColour = RGB(255, 0, 0);

} // namespace

void cDlgObject::OpenPreview()
{
    const RECT frame = GetDlgItem(IDC_PREVIEW).GetClientRect();
    constexpr UINT kOnDialogFace = LR_LOADMAP3DCOLORS | LR_LOADTRANSPARENT;
    m_noBaseBitmap = ui::LoadBitmapResource(IDB_NO_BASE, Width(frame), Height(frame), kOnDialogFace);
    m_noDrawingBitmap = ui::LoadBitmapResource(IDB_NO_DRAWING, Width(frame), Height(frame), kOnDialogFace);

    m_markPen.reset(::CreatePen(PS_SOLID, kMarkPenWidth, kMarkOutline));
    m_markBrush.reset(::CreateSolidBrush(kMarkFill));
    m_basePen.reset(::CreatePen(PS_SOLID, kMarkPenWidth, kBaseMarkColour));
    m_baseBrush.reset(::CreateSolidBrush(kBaseMarkColour));

    m_previewDocument = cScratchDocument::Open(L"px_doc_preview.vsh", cScratchDocument::Updates::Suspended);
}

/// The designer's document is current again after this.
void cDlgObject::ClosePreview()
{
    m_previewDocument.reset();
    m_marks.clear();
}

/// Drawing clears the current document, so it happens only while that is the preview's.
bool cDlgObject::CanDraw() const
{
    return m_previewDocument && cScratchDocument::IsCurrent();
}

/// Draws the object anew. That replaces its hot points, on which the placement modes and the markers depend.
void cDlgObject::InsertPreview(bool measure)
{
    // An error of the host must not keep the caller from filling the fields, or OK would take them empty.
    if (CanDraw())
        Guarded([&] { m_object->InsertFromLibrary(measure); });
    // This runs even when nothing was drawn, since it also selects a mode and lays out the markers
    // again.
    FillPlacementModeCombo();
}

void cDlgObject::InvalidatePreview()
{
    // The dialog's own OnPaint fills the frame, so the area is invalidated on the dialog, in its
    // coordinates.
    if (!m_quiet)
        InvalidateRect(GetDlgItem(IDC_PREVIEW).GetClientRectInParent(), /*erase=*/false);
}

void cDlgObject::LayoutHotPoints()
{
    // The marks go first, so each early return below leaves none behind, while the object's base
    // point stays as it was.
    m_marks.clear();
    const std::vector<cHotPoint>& hotPoints = m_object->GetHotPoints();
    const RECT frame = GetDlgItem(IDC_PREVIEW).GetClientRect();
    if (!m_previewDocument || hotPoints.empty() || ::IsRectEmpty(&frame))
        return;
    cPoint2D corner;
    cPoint2D extent;
    if (!GetObjectRect(m_object->GetGroupRef(), &corner, &extent) || !(extent.x > 0 && extent.y > 0))
        return;

    const PreviewFit fit(corner, extent, {Width(frame), Height(frame)});
    for (int i = 0; i < std::ssize(hotPoints); ++i) {
        // The mark keeps the index i, because hot points without a marker make positions in the
        // two lists differ.
        if (HasMarker(i))
            m_marks.push_back({fit.ToPixel(hotPoints[i].point, kMarkRadius), i});
    }

    // A base point that stays is picked again: for two points it has to be the fixed end of its pair.
    const int base = m_object->GetBaseHotPoint();
    if (std::ranges::find(m_marks, base, &Mark::hotPoint) != m_marks.end())
        SelectBaseHotPoint(base);
    else
        SelectBaseHotPoint(m_marks.empty() ? -1 : m_marks.front().hotPoint);
}

bool cDlgObject::HasMarker(int hotPoint) const
{
    // The answer depends on the placement mode: Move points lose their markers when two points are
    // placed. The marks must therefore be laid out again after each change of mode.
    switch (m_object->GetHotPoints()[hotPoint].type) {
    case HotPointType::PairEnd:
        return true;
    case HotPointType::PairBase:
        return m_object->IsHotPointVisible(hotPoint);
    case HotPointType::Move:
        return m_placementMode != PlacementMode::TwoPoints;
    default:
        return false;
    }
}

int cDlgObject::GetPickedHotPoint(int hotPoint) const
{
    cHotPoint picked;
    // In two-point mode an end is replaced by its partner: if hot point 3 is a PairEnd whose
    // PairBase is 1, the result is 1. In the other modes it stays 3.
    if (m_placementMode != PlacementMode::TwoPoints || !m_object->GetHotPoint(picked, hotPoint) ||
        picked.type != HotPointType::PairEnd)
        return hotPoint;
    const int fixedEnd = m_object->FindPartnerHotPoint(hotPoint, HotPointType::PairBase);
    return fixedEnd >= 0 ? fixedEnd : hotPoint;
}

void cDlgObject::SelectBaseHotPoint(int index)
{
    m_object->SetBaseHotPoint(GetPickedHotPoint(index));
}

bool cDlgObject::OnPaint()
{
    // The drawing goes through the frame's own device context, but this one is still needed: it
    // validates the update region, and without it WM_PAINT would keep coming.
    const CPaintDC paint(m_hWnd);
    const WindowRef frame = GetDlgItem(IDC_PREVIEW);
    const RECT area = frame.GetClientRect();
    const CClientDC dc(frame.GetSafeHwnd());
    // A static control shares its parent's clipping, and a marker at the edge reaches beyond the frame.
    ::IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);

    // The order matters: no base gives one bitmap, a missing or failed drawing gives the other,
    // and markers appear only on top of a drawing that succeeded.
    if (!m_object->HasBaseId())
        dc.DrawBitmap(area, m_noBaseBitmap.get());
    else if (!m_previewDocument || !m_object->DrawPreview(frame.GetSafeHwnd()))
        dc.DrawBitmap(area, m_noDrawingBitmap.get());
    else if (!IsDisabled(kDisableHotPoints))
        DrawMarks(dc);
    return true;
}

void cDlgObject::DrawMarks(HDC dc) const
{
    for (const auto& [centre, hotPoint] : m_marks) {
        // Both sides are compared after the pair is resolved, so in two-point mode both markers of
        // the chosen pair are coloured as the base.
        const bool isBase = GetPickedHotPoint(hotPoint) == m_object->GetBaseHotPoint();
        const ScopedSelection pen(dc, isBase ? m_basePen.get() : m_markPen.get());
        const ScopedSelection brush(dc, isBase ? m_baseBrush.get() : m_markBrush.get());
        ::Ellipse(dc, centre.x - kMarkRadius, centre.y - kMarkRadius, centre.x + kMarkRadius, centre.y + kMarkRadius);
    }
}

void cDlgObject::OnLButtonDown(UINT /*flags*/, POINT point)
{
    const RECT frame = GetDlgItem(IDC_PREVIEW).GetClientRectInParent();
    if (IsDisabled(kDisableHotPoints) || !::PtInRect(&frame, point))
        return;

    // The click arrives in dialog coordinates, while marks count from the frame's corner: with the
    // frame's left at 20, an x of 50 becomes 30.
    const POINT click{point.x - frame.left, point.y - frame.top};
    // PtInRect leaves out the right and bottom edges, so a mark is hit from 8 pixels before the
    // click to 7 after it on each axis. If several are in reach, the first in m_marks wins.
    const RECT reach{click.x - kPickDistance, click.y - kPickDistance, click.x + kPickDistance,
                     click.y + kPickDistance};
    const auto mark =
        std::ranges::find_if(m_marks, [&](const Mark& each) { return ::PtInRect(&reach, each.position); });
    if (mark == m_marks.end())
        return;
    SelectBaseHotPoint(mark->hotPoint);
    InvalidatePreview();
}
