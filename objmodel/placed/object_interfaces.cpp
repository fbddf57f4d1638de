/*
 * Shows the object to the host as something with draggable hot points, over COM. The host lists
 * points by visible index, then begins, moves and ends a drag. Move and Rotation points act on the
 * macro object at once. The ends of a pair run a stretch instead: BeginStretch takes a snapshot
 * into m_beforeStretch, MoveStretch follows the pointer, and the stretch is either finished or
 * rolled back to the snapshot. m_dragStart and m_dragPoint hold its two ends, which GetDragText
 * also reads.
 */
#include "objmodel/placed/object.h"

#include "objmodel/files/file_system.h"
#include "objmodel/registry/databases.h"
#include "platform/framework/format.h"
#include "platform/framework/guard.h"
#include "platform/framework/ui/resources.h"
#include "platform/vardel/api2d.h"
#include "platform/vardel/automation/com_values.h"
#include "resources/plotix/resource_ids.h"

namespace {

/// How the host shows a hot point: resources of this library, 0 for none.
struct Look {
    int cursor = 0;
    int hintBitmap = 0;
};

/// None for a point that cannot be dragged.
std::optional<Look> LookOf(HotPointType type)
{
    switch (type) {
    case HotPointType::Move:
        return Look{IDCUR_MOVE, 0};
    case HotPointType::Rotation:
        return Look{IDCUR_ROTATE, IDB_HINT_ROTATE};
    case HotPointType::PairBase:
    case HotPointType::PairEnd:
        return Look{IDCUR_STRETCH, IDB_HINT_STRETCH};
    // GetHotPointInfo still lists such a point, with no cursor, whereas GetHotPointHint refuses
    // it.
    default:
        return std::nullopt;
    }
}

bool IsEndOfPair(const cHotPoint& hotPoint)
{
    return hotPoint.type == HotPointType::PairBase || hotPoint.type == HotPointType::PairEnd;
}

// A path in the registry does not prove that the file is still there, so both are checked.
bool HasFragmentLibrary(const CString& baseId)
{
    const CString library = db::Databases().GetLibraryPath(baseId);
    return !library.IsEmpty() && cFileSystem::Exists(cPath(library));
}

} // namespace

// COM requires the same pointer for every request for IUnknown, so it shares the ILibHPObject
// branch. The reference added on success belongs to the caller.
HRESULT cObject::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_ILibHPObject) {
        *object = static_cast<ILibHPObject*>(this);
    } else if (iid == IID_ILibHPObject1) {
        *object = static_cast<ILibHPObject1*>(this);
    } else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG cObject::AddRef()
{
    return m_references.AddRef();
}

ULONG cObject::Release()
{
    return m_references.Release(this);
}

// The pointer leads into the list of hot points and holds only until that list changes, as it does
// when the drawing is filled again.
const cHotPoint* cObject::FindVisibleHotPoint(int visibleIndex) const
{
    const int index = VisibleToHotPointIndex(visibleIndex);
    return index >= 0 ? &m_data.hotPoints[index] : nullptr;
}

BOOL cObject::GetHotPointInfo(cHotPointInfo* info, int visibleIndex)
{
    return Guarded(false, [&] {
        // The host asks from 0 up to the first refusal, so an object that cannot be drawn again offers no point.
        if (visibleIndex == 0 && !HasFragmentLibrary(m_data.baseId))
            return false;
        const cHotPoint* hotPoint = FindVisibleHotPoint(visibleIndex);
        if (!hotPoint || !info)
            return false;

        info->x = hotPoint->point.x;
        info->y = hotPoint->point.y;
        info->cursor = LookOf(hotPoint->type).value_or(Look()).cursor;
        if (info->cursor != 0)
            info->module = ui::ThisModule();
        // So that GetDragText tells a length before any drag; a stretch under way keeps its own points.
        if (hotPoint->type == HotPointType::PairEnd && !m_beforeStretch) {
            // With the start at the origin, the length is the handle's distance from it: a point
            // at (300, 400) reads as 500.00.
            m_dragStart = cPoint2D();
            m_dragPoint = hotPoint->point;
        }
        return true;
    });
}

BOOL cObject::BeginHotPointDrag(int visibleIndex)
{
    return Guarded(false, [&] {
        // Rolls back a stretch that never ended. Otherwise the next snapshot would replace the old
        // one, and the state before the first stretch would be lost.
        AbandonStretch();
        const int index = VisibleToHotPointIndex(visibleIndex);
        if (index < 0)
            return false;
        switch (m_data.hotPoints[index].type) {
        case HotPointType::PairBase:
            // Either end may be grabbed, but the base is passed first in both cases. A missing
            // partner arrives as -1 and is refused.
            return BeginStretch(index, FindPartnerHotPoint(index, HotPointType::PairEnd));
        case HotPointType::PairEnd:
            return BeginStretch(FindPartnerHotPoint(index, HotPointType::PairBase), index);
        default:
            return true;
        }
    });
}

BOOL cObject::MoveHotPoint(const double point[2], int visibleIndex)
{
    return Guarded(false, [&] {
        const int index = VisibleToHotPointIndex(visibleIndex);
        if (index < 0 || !point)
            return false;
        const cHotPoint& hotPoint = m_data.hotPoints[index];
        // The shift is the distance from the stored point: from (10, 0) to (15, 2) it is (5, 2).
        if (hotPoint.type == HotPointType::Move)
            return MoveBy(point[0] - hotPoint.point.x, point[1] - hotPoint.point.y);
        if (hotPoint.type == HotPointType::Rotation)
            return RotateByHandle(index, point[0], point[1]);
        // A point that is not the end of a pair accepts the move and does nothing.
        return !IsEndOfPair(hotPoint) || MoveStretch(cPoint2D(point[0], point[1]));
    });
}

BOOL cObject::EndHotPointDrag(int visibleIndex, BOOL accept)
{
    // Runs on every way out. After a successful finish the snapshot is gone and this does nothing;
    // after a refusal or failure it restores the object. Moves and rotations have no snapshot, so
    // it does not undo them.
    const cScopeExit abandon([this] { AbandonStretch(); });
    const cHotPoint* hotPoint = FindVisibleHotPoint(visibleIndex);
    if (!accept || !hotPoint)
        return FALSE;
    const bool done = !IsEndOfPair(*hotPoint) || Guarded(false, [this] { return FinishStretch(); });
    EndLibraryOperation();
    return done;
}

bool cObject::BeginStretch(int base, int end)
{
    if (base < 0 || end < 0 || IsMirroredByHost())
        return false;
    // Taken before the base hot point changes, so that a rollback brings back the old one too.
    m_beforeStretch = TakeSnapshot();
    m_data.baseHotPoint = base;
    double angle = 0.0;
    // Gives the position of the base hot point, so the base must be set by now.
    if (!GetPlacement(&m_dragStart.x, &m_dragStart.y, &angle)) {
        AbandonStretch();
        return false;
    }
    // The vector from base to end is turned with the object and added to the placed base. With an
    // end 100 to the right of the base, an angle of 90° and a start at (10, 10), the result is
    // (10, 110).
    m_dragPoint = m_data.hotPoints[end].point - m_data.hotPoints[base].point;
    m_dragPoint.Rotate(angle);
    m_dragPoint += m_dragStart;
    m_dragState = DragState::Started;
    return true;
}

bool cObject::MoveStretch(const cPoint2D& point)
{
    if (!m_beforeStretch)
        return false;
    // The first point still comes in the object's own frame. The later ones come in that of the rubber band, which
    // is the document's.
    if (m_dragState == DragState::Started)
        m_dragState = DragState::SecondPointMoving;
    else
        m_dragPoint = point;
    DrawRubberBand();
    // Only redraws; nothing is stored while the pointer is still moving.
    return Rebuild(/*store=*/false, /*redraw=*/true, /*updateSpecification=*/false);
}

// The snapshot is dropped only after the second point is accepted, so a refusal can still be
// rolled back.
bool cObject::FinishStretch()
{
    if (!m_beforeStretch || !SetSecondPoint(m_dragPoint.x, m_dragPoint.y))
        return false;
    m_beforeStretch.reset();
    m_dragState = DragState::Started;
    return true;
}

void cObject::AbandonStretch()
{
    if (!m_beforeStretch)
        return;
    Restore(std::move(*m_beforeStretch));
    // A snapshot that has been moved from still counts as present, and would pass for a stretch
    // under way.
    m_beforeStretch.reset();
    m_dragState = DragState::Started;
}

// With the mark "T1" the level stands on a line of its own; without a mark it follows the
// description directly. A level of 2.5 is shown as +2.500, and zero gets no sign.
CString cObject::GetHintText() const
{
    CString text = GetParam(db::column::kDescription).AsText();
    if (const CString mark = GetParam(db::column::kMark).AsText(); !mark.IsEmpty())
        text += Format(L" [%s]\n", mark);
    return text + Format(L"Отм. %s%.3f м", m_data.level > 0.0 ? L"+" : L"", m_data.level);
}

BOOL cObject::GetHotPointHint(cHotPointHint* hint, int visibleIndex)
{
    return Guarded(false, [&] {
        const cHotPoint* hotPoint = FindVisibleHotPoint(visibleIndex);
        const std::optional<Look> look = hotPoint ? LookOf(hotPoint->type) : std::nullopt;
        if (!look || !hint)
            return false;
        // Only the first visible point carries the text; the others get an empty one. Detach hands
        // the string over to the host.
        hint->text = Bstr(visibleIndex == 0 ? GetHintText() : CString()).Detach();
        hint->bitmap = look->hintBitmap;
        hint->module = look->hintBitmap != 0 ? ui::ThisModule() : nullptr;
        return true;
    });
}

// For either end of a pair this is the distance between the two drag points, for a rotation handle
// the object's current angle. Other points give null.
BSTR cObject::GetDragText(int visibleIndex)
{
    return Guarded(BSTR(), [&]() -> BSTR {
        const cHotPoint* hotPoint = FindVisibleHotPoint(visibleIndex);
        if (hotPoint && IsEndOfPair(*hotPoint))
            return Bstr(Format(L"%.2f мм", (m_dragPoint - m_dragStart).Length())).Detach();
        if (hotPoint && hotPoint->type == HotPointType::Rotation)
            return Bstr(Format(L"%.2f°", GetAngle())).Detach();
        return nullptr;
    });
}
