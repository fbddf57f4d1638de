// Changing the drawing as a user would.
#include "standin/host/model/group.h"
#include "standin/host/model/specification.h"
#include "standin/host/steering.h"
#include "standin/host/steering/quietly.h"

namespace standin {

namespace {

// Changes the active document through the model, as a user's edits would. Each change runs inside
// Quietly, so a refusal by the model comes back as 0 or false, or leaves the caller with nothing
// changed to read. New objects, copies included, go through AddToCurrentView and land directly in
// the current view, whereas attributes, library data and mirroring act on an object where it is.
HostRef AddToCurrentView(const ObjectData& data)
{
    return Quietly([&] { return AddObject(*ActiveDocument().currentView, data).ref; });
}

ObjectData LineData(Point from, Point to)
{
    return {{MakeLine(from, to, static_cast<int>(LineStyle::Main))}};
}

} // namespace

HostRef AddLine(Point from, Point to)
{
    return AddToCurrentView(LineData(from, to));
}

HostRef AddMacro(const std::optional<LibraryData>& data, const Placement& placement)
{
    ObjectData macro{{.shape = {ObjectType::Macro}, .placement = placement, .library = data}};
    macro.children = {LineData({0.0, 0.0}, {100.0, 0.0})};
    return AddToCurrentView(macro);
}

HostRef AddModelView(const std::wstring& modelFile)
{
    return AddToCurrentView({{.shape = {ObjectType::ModelView}, .modelFile = modelFile}});
}

HostRef AddGroup(const std::vector<HostRef>& members)
{
    return Quietly([&] {
        // Checks the whole list before the group is created, so a member from another document
        // leaves no half-filled group behind.
        for (const HostRef member : members)
            Require(Get<Object>(member).view->document == &ActiveDocument(), "the object is in another document");
        Group& group = AddGroup(ActiveDocument(), /*temporary=*/false);
        for (const HostRef member : members)
            Join(group, Get<Object>(member));
        return group.ref;
    });
}

bool AddAttribute(HostRef object, double type, const AttributeValue& value)
{
    return Quietly([&] { Attach(Get<Object>(object), {type, value}); });
}

HostRef AddSpecEntry(const SpecEntry& entry)
{
    return Quietly([&] {
        Object* object = entry.object == 0 ? nullptr : &Get<Object>(entry.object);
        // An entry without an object goes to the active document; one with an object goes to the
        // document of that object, even if it is not active.
        SpecObject& specObject = AddSpecObject(object ? *object->view->document : ActiveDocument(), entry);
        Bind(specObject, object);
        return specObject.ref;
    });
}

bool SetData(HostRef macro, const LibraryData& data)
{
    return Quietly([&] { Get<Object>(macro).library = data; });
}

HostRef Copy(HostRef object, Point shift)
{
    return Quietly([&] {
        const Object& original = Get<Object>(object);
        ObjectData data = DataOf(original);
        // The copy loses its parent, so the parent's frame is applied first and the shift after
        // it. A child at (5, 0) in a parent moved by (10, 0), copied with a shift of (1, 0), lands
        // at (16, 0).
        Apply(data, Transform::Shift(shift) * ParentFrame(original));
        return AddToCurrentView(data);
    });
}

bool Delete(HostRef object)
{
    return Quietly([&] {
        // A reference that is not a group has to be an object.
        if (Group* group = Find<Group>(object))
            Erase(*group);
        else
            Erase(Get<Object>(object));
    });
}

bool Mirror(HostRef object, Point from, Point to)
{
    return Quietly([&] {
        // Read from right to left: into the sheet's frame, reflect there, and back into the
        // parent's frame. With a parent moved by 10 along x and the y axis as mirror, a child at x
        // = 5 goes to 15, then -15, and is stored as -25.
        for (Object* target : ObjectsOf(object))
            Apply(*target, ParentFrame(*target).Inverse() * Reflection(from, to) * ParentFrame(*target));
    });
}

void Select(const std::vector<HostRef>& objects)
{
    Quietly([&] {
        Document& document = ActiveDocument();
        document.selection = objects;
        // Keeps only top-level, lasting objects of this document; references that are gone, nested
        // or temporary drop out without an error.
        std::erase_if(document.selection, [&](HostRef reference) {
            const Object* object = Find<Object>(reference);
            return !object || object->view->document != &document || object->parent || object->temporary;
        });
    });
}

std::vector<HostRef> Selection()
{
    return Quietly([] { return ActiveDocument().selection; });
}

} // namespace standin
