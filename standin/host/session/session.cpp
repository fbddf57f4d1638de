/*
 * Decides what becomes of an object that a library stores. Outside a request it is kept at once;
 * during one its reference waits in the session until the request keeps or drops it. Keeping also
 * carries out the single replacement of the edited object.
 */
#include "standin/host/session/session.h"

#include "standin/host/model/document.h"
#include "standin/host/model/host.h"

namespace standin {

Session& TheSession()
{
    // Never destroyed, so code that runs at process exit can still use it.
    static Session& session = *new Session;
    return session;
}

void SetEdited(HostRef object)
{
    TheSession().edited = object;
    TheSession().replacing = false;
    TheSession().replaced = false;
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
    Object* edited = session.replacing && !session.replaced ? Find<Object>(session.edited) : nullptr;
    // An edited object that is gone or in another document is not replaced; the new one simply
    // stays.
    if (!edited || edited->view->document != macro.view->document)
        return;
    // Both references are noted before Replace works on the edited object.
    session.replacements.push_back({edited->ref, macro.ref});
    Replace(*edited, macro);
    session.edited = macro.ref;
    // A library that stores again stores into this one; any other object that stays is a new one.
    session.replaced = true;
}

void ShowPhantom(HostRef group)
{
    TheHost().phantom = group;
    RequestRedraw();
}

} // namespace standin
