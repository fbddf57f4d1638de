/*
 * Wraps calls to the host for documents, views, attributes and the owner of an object. A reference
 * of 0 stands for nothing, and the functions answer it with false, an empty text or a default
 * value. Clearing a document gathers its objects in a temporary group and then deletes that group.
 */
#include "objmodel/placed/host_document.h"

#include "objmodel/placed/scratch_document.h"
#include "objmodel/record/object_blob.h"
#include "platform/vardel/iterators.h"
#include "platform/vardel/parameters.h"
#include "platform/vardel/scopes.h"

#include <cmath>

bool ActivateDocument(HostRef document)
{
    return document != 0 && SetObjectParameters(document, nullptr, 0, ParameterKind::State) != 0;
}

std::optional<std::vector<HostRef>> ListObjects(HostRef container)
{
    const auto objects = host::Objects(ObjectType::All, container);
    return objects ? std::optional(objects.ToVector()) : std::nullopt;
}

bool AddAllObjectsToGroup(HostRef group)
{
    ResetGroup(group, GroupReset::KeepObjects);
    const auto objects = host::ObjectsWhileValid();
    for (const HostRef object : objects) {
        // Stops at the first object that is refused; those added before it remain in the group.
        if (!AddObjectToGroup(group, object))
            return false;
    }
    return static_cast<bool>(objects);
}

bool ClearCurrentDocument()
{
    // Only a scratch document may be emptied; with another one current, nothing is touched.
    if (!cScratchDocument::IsCurrent())
        return false;
    const HostRef everything = host::MakeEmptyGroup(GroupKind::Temporary);
    if (everything == 0)
        return false;
    // The outcome is kept until after the deletion, so the group is deleted even when it could not
    // be filled completely. True needs both steps to succeed.
    const bool complete = AddAllObjectsToGroup(everything);
    return DeleteDocObject(everything) != 0 && complete;
}

double GetViewScale()
{
    const HostRef view = GetViewByNumber(GetObjectViewNumber(host::kCurrent));
    if (view == 0)
        return 1.0;
    cViewParameters parameters;
    host::GetParameters(view, parameters);
    const double scale = parameters.scale;
    // A scale too close to zero is replaced by 1.0, the same answer as without a view. The size
    // alone is tested, so a negative scale passes.
    return std::abs(scale) > kMinViewScale ? scale : 1.0;
}

CString GetObjectAttributeText(HostRef object, double attributeType)
{
    // Only the first attribute of the type is read, even if the object has several.
    const HostRef attribute = host::Attributes(object, attributeType).First().attribute;
    if (attribute == 0)
        return {};
    wchar_t text[1024] = {};
    ReadAttributeText(attribute, 0, 0, 0, text, std::size(text));
    return host::TextOf(text);
}

bool GetObjectRect(HostRef object, cPoint2D* corner, cPoint2D* size)
{
    cHostRect rect;
    if (object == 0 || !GetObjectBoundingRect(object, &rect))
        return false;
    // Either pointer may be null when the caller does not need that half; on failure neither is
    // written.
    if (corner)
        *corner = cPoint2D(rect.x1, rect.y1);
    if (size)
        *size = cPoint2D(std::abs(rect.x2 - rect.x1), std::abs(rect.y2 - rect.y1));
    return true;
}

Owner GetOwner(HostRef object)
{
    wchar_t name[256] = {};
    // Unknown means that no name could be read, which is kept apart from a name that belongs to
    // another library.
    if (object == 0 || !GetLibraryObjectOwner(object, nullptr, 0, name, std::size(name), nullptr))
        return Owner::Unknown;
    return host::TextOf(name) == kOwnerName ? Owner::ThisLibrary : Owner::Other;
}
