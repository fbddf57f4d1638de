// The host's side of dragging a library object by its hot points.
#include "platform/vardel/hot_point_interfaces.h"
#include "standin/host/model/group.h"
#include "standin/host/model/host.h"
#include "standin/host/session/session.h"
#include "standin/host/steering.h"

namespace standin {

namespace {

using InterfaceEntry = void __stdcall(int kind, int what, void** out);

/// Ends the walk over a library that never says no.
constexpr int kMaxHotPoints = 10000;

// Gives back one COM reference when a Held goes away or is reset. A Held must therefore own the
// reference it is given; an empty one doesn't call this.
struct Releaser {
    void operator()(IUnknown* held) const { held->Release(); }
};

template <class Interface>
using Held = std::unique_ptr<Interface, Releaser>;

// Takes over the string and frees it, so the caller must not use it again. The length comes from
// SysStringLen, which keeps embedded nulls and gives 0 for a null BSTR, hence an empty text.
std::wstring TakeText(BSTR text)
{
    std::wstring taken(text, text + SysStringLen(text));
    SysFreeString(text);
    return taken;
}

/// Tells the library which object it works on, for the length of one call, and follows a replacement.
class EditScope {
public:
    // The outer object is remembered before SetEdited replaces it, so that scopes can nest.
    explicit EditScope(HostRef& object) : m_object(object), m_outer(TheSession().edited)
    {
        SetEdited(object);
        TheSession().replacing = true;
    }
    EditScope(const EditScope&) = delete;
    EditScope& operator=(const EditScope&) = delete;

    ~EditScope()
    {
        // Must be read before the outer object is put back. If the library replaced its object
        // during the call, the caller's handle now names the replacement.
        m_object = TheSession().edited;
        SetEdited(m_outer);
    }

private:
    // A reference to the caller's variable, which has to outlive the scope since the destructor
    // writes to it.
    HostRef& m_object;
    HostRef m_outer;
};

// One object's hot points and at most one drag at a time. The constructor and End call Connect,
// which asks the library for a new interface and reads the points again; Begin, Move and End then
// run the drag, whose state exists only from an accepted Begin until Finish.
class DragSession final : public HotPointSession {
public:
    DragSession(InterfaceEntry* entry, HostRef object) : m_entry(entry), m_object(object) { Connect(); }

    ~DragSession() override
    {
        // A drag still under way counts as rejected, so the old placement returns and its
        // temporary groups go.
        if (m_drag)
            Finish(/*accept=*/false);
    }

    HostRef Object() const override { return m_object; }
    const std::vector<HotPoint>& Points() const override { return m_points; }
    ILibHPObject* Interface() const override { return m_handles.get(); }

    bool Begin(int index) override
    {
        const standin::Object* macro = Find<standin::Object>(m_object);
        if (m_drag || !m_handles || !macro)
            return false;
        // Taken before the library hears of the drag, since that call may already move the object
        // or draw. It is kept only if the library accepts.
        const DragState drag{index, macro->placement, NextReference()};
        if (m_handles->BeginHotPointDrag(index))
            m_drag = drag;
        return m_drag.has_value();
    }

    bool Move(Point point) override
    {
        if (!m_drag)
            return false;
        const bool hadRubberBand = m_drag->rubberBand != 0;
        const bool moved = SendMove(point);
        // The first rubber band changes the frame that the point is given in, so the library gets the point again.
        return moved && !hadRubberBand && m_drag->rubberBand != 0 ? SendMove(point) : moved;
    }

    std::wstring DragText() const override
    {
        return m_drag && m_hints ? TakeText(m_hints->GetDragText(m_drag->index)) : L"";
    }

    bool End(bool accept) override
    {
        if (!m_drag)
            return false;
        const bool done = Finish(accept);
        // After a stretch that came to nothing the library's object names a rubber band that is gone.
        Connect();
        return done;
    }

private:
    struct DragState {
        int index = 0;
        Placement before;
        // Temporary groups from this reference on belong to the drag.
        HostRef since = 0;
        /// The group that the library drew last.
        HostRef rubberBand = 0;
    };

    void Connect()
    {
        // Old points and interfaces go before the library is asked again, so a failed connection
        // leaves nothing stale.
        m_points.clear();
        m_hints.reset();
        m_handles.reset();

        void* handed = nullptr;
        {
            // The scope ends before the points are read, so that their frame is that of a
            // replacement if there was one.
            const EditScope editing(m_object);
            m_entry(host::kLibraryObjectInterface, host::kHotPointInterface, &handed);
        }
        m_handles.reset(static_cast<ILibHPObject*>(handed));
        if (!m_handles)
            return;
        // The hint interface is optional; without it, points have no hints and DragText stays
        // empty.
        if (void* hints = nullptr; SUCCEEDED(m_handles->QueryInterface(IID_ILibHPObject1, &hints)))
            m_hints.reset(static_cast<ILibHPObject1*>(hints));
        ReadPoints();
    }

    void ReadPoints()
    {
        const Transform frame = FrameOf(m_object);
        // The library sets the number of points by refusing the first index beyond them.
        for (int index = 0; index < kMaxHotPoints; ++index) {
            cHotPointInfo info;
            if (!m_handles->GetHotPointInfo(&info, index))
                return;
            const Point local{info.x, info.y};
            // Holds the point in both frames: with a macro placed unrotated at (50, 20), a local
            // (10, 0) shows at (60, 20).
            HotPoint point{frame(local), local, info.cursor, 0, info.module, {}};
            if (cHotPointHint hint; m_hints && m_hints->GetHotPointHint(&hint, index)) {
                point.hint = TakeText(hint.text);
                point.bitmap = hint.bitmap;
                // The point's own module wins over that of the hint.
                if (!point.module)
                    point.module = hint.module;
            }
            m_points.push_back(std::move(point));
        }
    }

    static Transform FrameOf(HostRef reference)
    {
        const standin::Object* macro = Find<standin::Object>(reference);
        return macro ? ParentFrame(*macro) * macro->placement.ToTransform() : Transform{};
    }

    /// That of the macro object that the library drew last.
    Transform DragFrame() const
    {
        const Group* rubberBand = Find<Group>(m_drag->rubberBand);
        // Without a rubber band, or with an empty one, the frame is that of the dragged object.
        return FrameOf(rubberBand && !rubberBand->members.empty() ? rubberBand->members.front()->ref : m_object);
    }

    bool SendMove(Point point)
    {
        // The library expects its object's own frame, so a sheet point (60, 20) over an unrotated
        // macro at (50, 20) is sent as (10, 0).
        const Point local = DragFrame().Inverse()(point);
        const double coordinates[] = {local.x, local.y};
        const bool moved = m_handles->MoveHotPoint(coordinates, m_drag->index);

        // The newest group has to be found before the others are dropped; it alone survives and
        // becomes the phantom.
        m_drag->rubberBand = LatestTemporaryGroup(m_drag->since);
        DropTemporaryGroups(m_drag->since, m_drag->rubberBand);
        ShowPhantom(m_drag->rubberBand);
        return moved;
    }

    bool Finish(bool accept)
    {
        // Kept apart because the scope below may turn m_object into a replacement, while the old
        // placement belongs to the object that was dragged.
        const HostRef dragged = m_object;
        bool done = false;
        {
            const EditScope editing(m_object);
            done = m_handles->EndHotPointDrag(m_drag->index, accept);
        }
        // The placement stays changed only if the caller accepts and the library agrees; either
        // refusal restores it.
        if (standin::Object* macro = Find<standin::Object>(dragged); macro && !(accept && done))
            macro->placement = m_drag->before;

        // Needs the drag's state, so it comes before the reset.
        DropTemporaryGroups(m_drag->since);
        m_drag.reset();
        ShowPhantom(0);
        return done;
    }

    InterfaceEntry* m_entry;
    HostRef m_object;
    Held<ILibHPObject> m_handles;
    Held<ILibHPObject1> m_hints;
    std::vector<HotPoint> m_points;
    std::optional<DragState> m_drag;
};

} // namespace

std::unique_ptr<HotPointSession> HotPointSession::Open(const Library& library, HostRef object)
{
    auto* entry = library.Export<InterfaceEntry>("LibObjInterfaceEntry");
    if (!entry || !Find<standin::Object>(object))
        return nullptr;
    auto session = std::make_unique<DragSession>(entry, object);
    // The constructor has already connected; a null interface means that the library offers no hot
    // points for this object.
    return session->Interface() ? std::move(session) : nullptr;
}

} // namespace standin
