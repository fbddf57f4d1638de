#include "standin/host/session/session.h"

#include "standin/host/model/document.h"
#include "standin/host/model/host.h"

namespace standin {

Session& TheSession()
{
    static Session& session = *new Session;
    return session;
}

void SetEdited(HostRef object)
{
    TheSession().edited = object;
    TheSession().replacing = false;
}

void OnStored(Object& macro)
{
    if (!macro.temporary)
        return;
    if (TheSession().request)
        TheSession().stored.push_back(macro.ref);
    else
        Keep(macro);
}

void Keep(Object& macro)
{
    if (!macro.temporary)
        return;
    MakePermanent(macro);

    Session& session = TheSession();
    Object* edited = session.replacing ? Find<Object>(session.edited) : nullptr;
    if (!edited || edited->view->document != macro.view->document)
        return;
    Replace(*edited, macro);
    session.edited = macro.ref;
    // Further objects of one request are new ones, while each further stretch replaces the object again.
    session.replacing = !session.request;
}

void ShowPhantom(HostRef group)
{
    TheHost().phantom = group;
    RequestRedraw();
}

} // namespace standin
