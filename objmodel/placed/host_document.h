/// Small routines over the host's current document.
#pragma once

#include "objmodel/geometry/geometry.h"
#include "platform/framework/text.h"
#include "platform/vardel/scopes.h"

#include <optional>
#include <vector>

/// Makes a document current; false for 0.
bool ActivateDocument(HostRef document);

/// What a group or a macro object holds; none when the host does not let us walk it.
std::optional<std::vector<HostRef>> ListObjects(HostRef container);

/// Makes the objects of the current document, and nothing else, members of the group: all of them, up to the first
/// that the host does not report valid.
bool AddAllObjectsToGroup(HostRef group);

/// Deletes every object of the current document. Refuses, with false, unless that is a cScratchDocument.
bool ClearCurrentDocument();

constexpr double kMinViewScale = 0.0001;

/// The scale of the current view; 1 when there is no view or it has no usable scale.
double GetViewScale();

/// The text of the object's first attribute of that type; empty when it has none.
CString GetObjectAttributeText(HostRef object, double attributeType);

/// The extent of an object or a group. A null output is skipped.
bool GetObjectRect(HostRef object, cPoint2D* corner, cPoint2D* size);

/// A temporary group whose one member is a macro object.
struct cMacroGroup {
    host::OwnedObject group;
    HostRef macro = 0;
};

/// Makes one out of what `draw` draws. It has no group when the host refuses any step.
template <class Draw>
cMacroGroup MakeMacroGroup(Draw draw)
{
    cMacroGroup made;
    if (const host::GroupScope collecting{GroupKind::Temporary}) {
        made.group = host::OwnedObject(collecting.Get());
        if (BeginMacroObject()) {
            draw();
            made.macro = EndMacroObject();
        }
    }
    return made.macro != 0 ? std::move(made) : cMacroGroup();
}

/// Whose data an object carries.
enum class Owner { Unknown, ThisLibrary, Other };
Owner GetOwner(HostRef object);
