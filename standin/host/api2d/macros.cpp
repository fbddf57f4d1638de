// Macro objects, and the data that libraries store with them.
#include "standin/host/api2d/support.h"
#include "standin/host/model/host.h"
#include "standin/host/session/session.h"

using namespace standin;

namespace {

// Serves both placement getters. PutIfWanted skips a null output, which is how GetMacroPlacement
// leaves out the mirroring.
void ReadPlacement(HostRef macro, double* x, double* y, double* angle, int* mirrored)
{
    const Placement& placement = GetMacro(macro).placement;
    PutIfWanted(x, placement.origin.x);
    PutIfWanted(y, placement.origin.y);
    PutIfWanted(angle, placement.angle);
    PutIfWanted(mirrored, placement.mirrored);
}

// Refuses a macro object that holds no data. The reference points into the object itself, so it
// must not be used after WriteLibraryObjectData has replaced the data.
const LibraryData& DataStoredWith(HostRef object)
{
    const std::optional<LibraryData>& data = GetMacro(object).library;
    Require(data.has_value(), "no library stored data with the object");
    return *data;
}

} // namespace

int __stdcall BeginMacroObject(int)
{
    return HostCall(__func__, [] {
        const HostRef macro = DrawObject({{.shape = {ObjectType::Macro}}}).ref;
        // EndCollecting looks only at the last entry, so nested macro objects and groups have to
        // be ended in the reverse order of their beginning.
        ActiveDocument().collectors.push_back(macro);
    });
}

HostRef __stdcall EndMacroObject()
{
    return EndingCall(__func__, [] { return EndCollecting<Object>().ref; });
}

int __stdcall AddObjectToMacro(HostRef macro, HostRef object)
{
    return HostCall(__func__, [&] {
        // Looked up before the loop, so a reference that is not a macro object is refused before
        // anything has moved.
        Object& holder = GetMacro(macro);
        for (Object* target : Targets(object))
            MoveIntoMacro(holder, *target);
    });
}

int __stdcall GetMacroPlacement(HostRef macro, double* x, double* y, double* angle)
{
    return HostCall(__func__, [&] { ReadPlacement(macro, x, y, angle, nullptr); });
}

int __stdcall GetMacroPlacementEx(HostRef macro, double* x, double* y, double* angle, int, int* mirrored)
{
    return HostCall(__func__, [&] { ReadPlacement(macro, x, y, angle, mirrored); });
}

int __stdcall SetMacroPlacement(HostRef macro, double x, double y, double angle, PlacementKind kind)
{
    return HostCall(__func__, [&] {
        RequireFinite({x, y, angle});
        Placement& placement = GetMacro(macro).placement;
        // A relative placement is given in the macro object's own coordinates. From origin (10,
        // 20) at angle 0 and not mirrored, a step of (5, 0) with angle 30 gives origin (15, 20)
        // and angle 30.
        if (kind == PlacementKind::Relative) {
            // The origin has to come first, because ToTransform must still use the old angle.
            placement.origin = placement.ToTransform()({x, y});
            // Mirroring reverses the sense of a turn: at angle 90, a relative 30 gives 60 when
            // mirrored and 120 when not.
            placement.angle += placement.mirrored ? -angle : angle;
        } else {
            placement = {{x, y}, angle, placement.mirrored};
        }
    });
}

int __stdcall SetMacroPlacementEx(HostRef macro, double x, double y, double angle, int, int mirrored)
{
    return HostCall(__func__, [&] {
        RequireFinite({x, y, angle});
        GetMacro(macro).placement = {{x, y}, angle, mirrored != 0};
    });
}

int __stdcall SetEditMode(int on)
{
    if (on)
        return HostCall(__func__, [] { TheHost().editMode = true; });
    // Leaving edit mode goes through EndingCall, so the mode is off even when the gate makes the
    // call fail.
    return EndingCall(__func__, [] { return TheHost().editMode = false, 1; });
}

HostRef __stdcall GetActiveLibraryObject()
{
    return HostCall(__func__, []() -> HostRef {
        Session& session = TheSession();
        // The edited object may have been deleted since, so it is looked up again. The result is
        // kept in the session as well as returned.
        session.replacing = Find<Object>(session.edited) != nullptr;
        return session.replacing ? session.edited : 0;
    });
}

int __stdcall GetLibraryObjectOwner(HostRef object, wchar_t* file, int fileSize, wchar_t* name, int nameSize, int* kind)
{
    return HostCall(__func__, [&] {
        // Asking an object that has no owner is how libraries find out, so it is no refusal.
        const std::optional<LibraryData>& data = Get<Object>(object).library;
        if (!data)
            return 0;
        // A null buffer is skipped, but one that is given must also hold the closing zero: a name
        // of 5 characters needs a nameSize of at least 6.
        if (file)
            PutText(data->file, file, fileSize);
        if (name)
            PutText(data->name, name, nameSize);
        PutIfWanted(kind, data->kind);
        return 1;
    });
}

int __stdcall GetLibraryObjectDataSize(HostRef object)
{
    return HostCall(__func__, [&] { return static_cast<int>(DataStoredWith(object).bytes.size()); });
}

int __stdcall ReadLibraryObjectData(HostRef object, void* buffer, int size)
{
    return HostCall(__func__, [&] {
        const Bytes& bytes = DataStoredWith(object).bytes;
        // A larger buffer is accepted, and only the stored bytes are written to it.
        Require(buffer != nullptr && !bytes.empty() && size >= std::ssize(bytes), "no data, or too small a buffer");
        std::memcpy(buffer, bytes.data(), bytes.size());
    });
}

int __stdcall WriteLibraryObjectData(HostRef object, const void* data, int size, const wchar_t* file,
                                     const wchar_t* name, int kind, int)
{
    return HostCall(__func__, [&] {
        Require(data != nullptr && size > 0, "no data");
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        // The new record is built in full before the assignment, so a refused text leaves the
        // former data in place. The bytes are copied, and the caller keeps its buffer.
        GetMacro(object).library = {RequiredText(file), RequiredText(name), kind, Bytes(bytes, bytes + size)};
    });
}

int __stdcall CommitLibraryObject(HostRef object, int)
{
    return HostCall(__func__, [&] {
        // Called only for its check: an object without data is refused before OnStored runs.
        DataStoredWith(object);
        OnStored(GetMacro(object));
    });
}
