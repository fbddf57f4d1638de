/*
 * Finds macros that carry the earlier owner's name and turns their data into objects of this
 * library. ConvertOldObjects makes each view current in turn, lists its macros and stores back
 * those that could be read. ReadOldData checks the owner and picks the reader by the storage kind.
 * ConvertOldObject does the reading alone and leaves the storing to its caller.
 */
#include "shell/legacy/old_objects.h"

#include "objmodel/placed/object.h"
#include "platform/vardel/api2d.h"
#include "shell/application/vardel.h"
#include "shell/legacy/old_attributes.h"
#include "shell/legacy/old_record.h"

namespace {

constexpr std::wstring_view kOldOwnerName = L"Плотикс";

/// Storage kinds.
constexpr int kStoredAsBytes = 1;
constexpr int kStoredAsAttributes = 101;

std::optional<ObjectBlob> ReadOldData(HostRef object)
{
    wchar_t file[256] = {};
    wchar_t name[256] = {};
    int kind = 0;
    if (!GetLibraryObjectOwner(object, file, std::size(file), name, std::size(name), &kind) ||
        host::TextOf(name) != kOldOwnerName)
        return std::nullopt;

    switch (kind) {
    case kStoredAsBytes:
        return ReadOldRecord(GetApi5Root(), object);
    case kStoredAsAttributes:
        return ReadOldAttributes(GetApi5Root(), object);
    default:
        return std::nullopt;
    }
}

/// The views of the active document, or the objects of a type in its current view.
std::vector<HostRef> Collect(ObjectType type)
{
    const Api5Document2D document = GetApi5Root().GetActiveDocument2D();
    Api5Iterator iterator = GetApi5Root().CreateIterator();
    std::vector<HostRef> objects;
    if (!iterator.Create(static_cast<long>(type)))
        return objects;
    for (HostRef object = iterator.MoveNext(Api5Iterator::Step::First); object != 0 && document.ExistObject(object);
         object = iterator.MoveNext(Api5Iterator::Step::Next))
        objects.push_back(object);
    return objects;
}

void ConvertCurrentView()
{
    // Collect has finished its list before the first object is stored, so rewriting objects cannot
    // disturb the iteration.
    for (const HostRef macro : Collect(ObjectType::Macro)) {
        cObject object;
        if (ConvertOldObject(macro, &object))
            object.StoreToHost();
    }
}

} // namespace

void ConvertOldObjects()
{
    if (!ConnectApi5())
        return;
    for (const HostRef view : Collect(ObjectType::View)) {
        const int number = GetObjectViewNumber(view);
        // Macros are listed from the current view only, so a view that has no number or cannot be
        // made current is passed over; otherwise the previous view would be gone through again.
        if (number != host::kNoView && SetCurrentView(number))
            ConvertCurrentView();
    }
}

bool ConvertOldObject(HostRef object, cObject* target)
{
    // A null target is treated like an unreadable object: nothing is read and the answer is false.
    std::optional<ObjectBlob> data = target ? ReadOldData(object) : std::nullopt;
    if (!data)
        return false;
    target->SetData(std::move(*data));
    target->SetMacroObject(object);
    return true;
}
