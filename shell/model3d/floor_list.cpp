/*
 * Collects the macro objects of the current document that load as objects of this library, each
 * with its position and angle. Both readers share one loop and differ only in the range they walk.
 */
#include "shell/model3d/floor_list.h"

#include "platform/vardel/iterators.h"

namespace {

template <class Walk>
std::optional<cFloorList> Read(const host::Range<Walk>& macros)
{
    // A range that cannot be walked gives nothing, while one without matching objects gives an
    // empty list.
    if (!macros)
        return std::nullopt;

    cFloorList objects;
    for (const HostRef macro : macros) {
        cFloorObject record;
        record.object = std::make_unique<cObject>();
        // Macros that do not load as a cObject are passed over; the walk goes on.
        if (!record.object->LoadFromHost(macro))
            continue;
        GetMacroPlacement(macro, &record.point.x, &record.point.y, &record.angle);
        objects.push_back(std::move(record));
    }
    return objects;
}

} // namespace

void cFloorObject::InsertInto(Document3D& assembly, const CString& copyFolder, int copyIndex) const
{
    object->InsertInto3D(point, angle, object->IsMirrored(), &assembly, copyFolder, copyIndex);
}

std::optional<cFloorList> ReadSheetObjects()
{
    return Read(host::Objects(ObjectType::Macro));
}

std::optional<cFloorList> ReadSheetObjectsWhileValid()
{
    return Read(host::ObjectsWhileValid(ObjectType::Macro));
}
