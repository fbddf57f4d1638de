/*
 * Runs a library's point request as a loop over cursor events. Each move or click first writes the
 * caller's coordinates, then calls the library back, and then settles what the library stored and
 * drew. While it runs, the request is published in the session, where storing code looks to see
 * whether it must wait for a decision. The destructor withdraws it and clears the leftovers on
 * every way out, so only one request may exist at a time.
 */
#include <utility>

#include "standin/host/model/group.h"
#include "standin/host/session/session.h"

namespace standin {

namespace {

class Request {
public:
    // Members are initialised in the order of their declaration, so PhantomGroup can already read
    // `m_phantom` here.
    Request(cCursorRequest& record, double& x, double& y, double* angle, cPhantom* phantom, IUnknown* panel)
        : m_record(record), m_x(x), m_y(y), m_angle(angle), m_phantom(phantom), m_firstGroup(PhantomGroup())
    {
        m_session.request = {.wantsAngle = angle != nullptr,
                             .panel = panel,
                             .flag = record.flag,
                             .module = record.module,
                             .phantomKind = phantom ? phantom->kind : PhantomKind{},
                             .phantomScale = phantom ? phantom->scale : 0.0};
    }
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    ~Request()
    {
        m_session.request.reset();
        m_session.stored.clear();
        DropTemporaryGroups(m_since);
        // This group is older than `m_since`, so the drop above passes it by. It is looked up by
        // reference because it may have gone during the request.
        if (Group* group = Find<Group>(m_firstGroup); group && group->temporary && !group->spent)
            Dissolve(*group);
        ShowPhantom(0);
    }

    bool Run()
    {
        for (;;) {
            const CursorEvent event = NextEvent();
            switch (event.kind) {
            case CursorEvent::Kind::Cancel:
                return false;
            case CursorEvent::Kind::Action:
                if (event.action)
                    event.action();
                // An action brings no point: the library is called with the coordinates of the
                // last event, and only when there is a panel.
                if (m_session.request->panel && !Notify(/*click=*/false))
                    return false;
                break;
            case CursorEvent::Kind::Move:
                PutCursor(event);
                if (!Notify(/*click=*/false))
                    return false;
                break;
            case CursorEvent::Kind::Click:
                PutCursor(event);
                // A click that ends the request gives true even when the callback refused to go
                // on; a refused move gives false.
                if (!Notify(/*click=*/true) || !OutlastsClicks())
                    return true;
                ++m_session.request->clicks;
                break;
            }
        }
    }

private:
    bool HasRubberBand() const { return m_phantom && m_phantom->kind == PhantomKind::RubberBand; }
    bool OutlastsClicks() const { return HasRubberBand() && !m_session.request->panel; }

    HostRef PhantomGroup() const
    {
        if (!m_phantom)
            return 0;
        return HasRubberBand() ? m_phantom->rubberBand : m_phantom->group;
    }

    CursorEvent NextEvent()
    {
        if (m_session.events.empty())
            return m_session.eventSource ? m_session.eventSource(*m_session.request) : CursorEvent::Cancel();
        // Moved out before the pop, which destroys the element.
        CursorEvent event = std::move(m_session.events.front());
        m_session.events.pop_front();
        return event;
    }

    void PutCursor(const CursorEvent& event)
    {
        m_x = event.point.x;
        m_y = event.point.y;
        if (m_angle)
            *m_angle = event.angle;
    }

    /// Tells the library of an event and deals with what it drew. False when the library wants the request to end.
    bool Notify(bool click)
    {
        // Emptied before each callback, so a click keeps only what was stored during that click,
        // not what earlier moves left.
        m_session.stored.clear();
        const bool goOn = CallBack(click ? 0 : 1);
        if (click)
            for (const HostRef stored : m_session.stored)
                if (Object* macro = Find<Object>(stored))
                    Keep(*macro);

        // The phantom record is read again after the callback, because the library may have put
        // another group into it. That group is spared and shown.
        DropTemporaryGroups(m_since, PhantomGroup());
        ShowPhantom(PhantomGroup());
        return goOn;
    }

    bool CallBack(int moving)
    {
        if (!m_record.pointCallback)
            return true;
        if (m_angle)
            return m_record.placementCallback(0, &m_x, &m_y, m_angle, &m_record, m_phantom, moving) != 0;
        return m_record.pointCallback(0, &m_x, &m_y, &m_record, m_phantom, moving) != 0;
    }

    Session& m_session = TheSession();
    cCursorRequest& m_record;
    double& m_x;
    double& m_y;
    double* m_angle;
    cPhantom* m_phantom;
    /// The phantom that the library made before the request.
    HostRef m_firstGroup;
    // Temporary groups with this reference or a later one were made during the request.
    HostRef m_since = NextReference();
};

} // namespace

bool RunRequest(std::string_view call, cCursorRequest& request, double& x, double& y, double* angle, cPhantom* phantom,
                IUnknown* panel)
{
    const bool admitted = TheGate().Admit(call);
    // Must precede the constructor, which overwrites the session's request, and the destructor,
    // which resets it.
    Require(!TheSession().request, "another request is running");
    // Built even when the gate refused the call, so that its destructor still clears the phantom.
    Request running(request, x, y, angle, phantom, panel);
    return admitted && running.Run();
}

} // namespace standin
