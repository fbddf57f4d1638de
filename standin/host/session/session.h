/// What the host keeps while a library works: the object being edited, and the point request with its events.
#pragma once

#include <deque>
#include <optional>

#include "platform/vardel/records.h"
#include "standin/host/model/object.h"
#include "standin/host/types/cursor_event.h"

namespace standin {

struct Session {
    /// What GetActiveLibraryObject answers; it follows a replacement.
    HostRef edited = 0;
    /// The library has asked for the edited object, so the next object that stays is meant to replace it.
    bool replacing = false;
    /// An object has replaced it since it was set: later ones that stay are new objects.
    bool replaced = false;
    /// Every replacement so far, in order.
    std::vector<Replacement> replacements;

    std::deque<CursorEvent> events;
    EventSource eventSource;
    std::optional<RequestInfo> request;
    /// The objects that the library stored during the request's current event.
    std::vector<HostRef> stored;
};

Session& TheSession();

void SetEdited(HostRef object);
/// A library has stored its data with a macro object. A temporary one stays, unless a request has yet to decide.
void OnStored(Object& macro);
/// Makes a temporary object stay. The first that stays while an object is edited takes that one's place.
void Keep(Object& macro);
/// Shows a group at the cursor; 0 for none.
void ShowPhantom(HostRef group);

/// Runs a point request; `angle` is null when it asks for a point alone. True when a click ended it. When the gate
/// fails the call, the request ends as one that is cancelled at once.
bool RunRequest(std::string_view call, cCursorRequest& request, double& x, double& y, double* angle, cPhantom* phantom,
                IUnknown* panel);

} // namespace standin
