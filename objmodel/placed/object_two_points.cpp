#include "objmodel/placed/object.h"

#include "objmodel/placed/host_document.h"
#include "objmodel/placed/scratch_document.h"
#include "platform/framework/guard.h"

cObject::Snapshot cObject::TakeSnapshot() const
{
    return {m_data, m_macro, m_group, m_drawingMirrored};
}

void cObject::Restore(Snapshot snapshot)
{
    m_data = std::move(snapshot.data);
    m_macro = snapshot.macro;
    m_group = snapshot.group;
    m_drawingMirrored = snapshot.drawingMirrored;
}

bool cObject::SetFirstPoint(double x, double y)
{
    if (!IsValidHotPointIndex(m_data.baseHotPoint, m_data.hotPoints))
        return false;
    m_dragStart = m_dragPoint = cPoint2D(x, y);
    return true;
}

bool cObject::SetDragPoint(double x, double y)
{
    m_dragPoint = cPoint2D(x, y);
    return true;
}

HostRef cObject::DrawRubberBand()
{
    auto [group, macro] = MakeMacroGroup(
        [this] { DrawLineSegment(m_dragStart.x, m_dragStart.y, m_dragPoint.x, m_dragPoint.y, LineStyle::Thick); });
    m_group = group.Release();
    m_macro = macro;
    return m_group;
}

void cObject::Lengthen(const CString& columnName, double change)
{
    variant length;
    if (GetParamByName(length, columnName) && !length.IsText())
        SetParamByName(columnName, length.AsDouble() + change);
}

bool cObject::DrawInScratchDocument()
{
    if (GetActiveDocument2D() == 0)
        return false;
    const auto scratch = cScratchDocument::Open(L"px_doc_fragment");
    return scratch && DrawFragment(/*measure=*/false, /*makeMacro=*/false);
}

bool cObject::SetSecondPoint(double x, double y)
{
    m_dragPoint = cPoint2D(x, y);
    cHotPoint end;
    if (!GetHotPoint(end, FindPartnerHotPoint(m_data.baseHotPoint, HotPointType::PairEnd)))
        return false;
    const cPoint2D pair = AsStored(end.point - GetBasePoint());
    const cPoint2D drag = m_dragPoint - m_dragStart;

    // Until the new drawing is taken, our macro object is the rubber band, which must get no record.
    Snapshot before = TakeSnapshot();
    bool stored = false;
    const cScopeExit undo([&] {
        if (!stored)
            Restore(std::move(before));
    });
    Lengthen(end.name, (drag.Length() - pair.Length()) * GetParamDivisor());
    if (!DrawInScratchDocument() || !MakeGroupFromBuffer() ||
        !PlaceAtPoint(m_dragStart, drag.AngleDegrees() - pair.AngleDegrees()))
        return false;
    stored = Rebuild(/*store=*/true, /*redraw=*/true, /*updateSpecification=*/true);
    return stored;
}
