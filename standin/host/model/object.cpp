#include "standin/host/model/object.h"

#include <algorithm>

#include "standin/host/model/document.h"
#include "standin/host/model/group.h"
#include "standin/host/model/specification.h"

namespace standin {

namespace {

std::int64_t g_frontOrder = 0;
std::int64_t g_backOrder = 0;

bool IsListed(const Object& object)
{
    return !object.parent && !object.temporary;
}

/// Makes the object, in no list yet.
Object& Build(View& view, const ObjectData& data)
{
    Object& object = Create<Object>();
    static_cast<ObjectContent&>(object) = data;
    object.view = &view;
    object.order = ++g_frontOrder;
    EnsureLayer(*view.document, data.layer);

    for (const AttributeData& attribute : data.attributes)
        Attach(object, attribute);
    for (const SpecEntry& entry : data.specEntries)
        Bind(AddSpecObject(*view.document, entry), &object);
    for (const ObjectData& child : data.children)
        AddChild(object, child);
    return object;
}

/// Takes the object out of every list that leads to it.
void Unlist(Object& object)
{
    while (!object.groups.empty()) {
        Group& group = *object.groups.back();
        Leave(group, object);
        if (group.spent && group.members.empty())
            Dissolve(group);
    }
    if (object.parent) {
        std::erase(object.parent->children, &object);
    } else if (!object.temporary) {
        object.view->objects.erase(object.order);
        std::erase(object.view->document->selection, object.ref);
    }
}

void SetView(Object& object, View* view)
{
    object.view = view;
    for (Object* child : object.children)
        SetView(*child, view);
}

void SetOrder(Object& object, std::int64_t order)
{
    if (IsListed(object)) {
        object.view->objects.erase(object.order);
        object.view->objects[order] = &object;
    }
    object.order = order;
    if (object.parent)
        std::ranges::sort(object.parent->children, {}, &Object::order);
}

} // namespace

Object& AddObject(View& view, const ObjectData& data, bool temporary)
{
    Object& object = Build(view, data);
    object.temporary = temporary;
    if (!temporary)
        view.objects[object.order] = &object;
    return object;
}

Object& AddChild(Object& parent, const ObjectData& data)
{
    Object& child = Build(*parent.view, data);
    child.parent = &parent;
    parent.children.push_back(&child);
    return child;
}

Object& DrawObject(const ObjectData& data)
{
    Document& document = ActiveDocument();
    if (document.collectors.empty())
        return AddObject(*document.currentView, data);
    if (Object* macro = Find<Object>(document.collectors.back()))
        return AddChild(*macro, data);

    Group& group = Get<Group>(document.collectors.back());
    Object& object = AddObject(*document.currentView, data, group.temporary);
    Join(group, object);
    return object;
}

void Erase(Object& object)
{
    while (!object.children.empty())
        Erase(*object.children.back());
    while (!object.specObjects.empty())
        Erase(*object.specObjects.back());
    for (const Attribute* attribute : object.attributes)
        Destroy(attribute->ref);
    Unlist(object);
    std::erase(object.view->document->collectors, object.ref);
    Destroy(object.ref);
}

void MoveIntoMacro(Object& macro, Object& object)
{
    Require(macro.view->document == object.view->document, "the object is in another document");
    for (const Object* holder = &macro; holder; holder = holder->parent)
        Require(holder != &object, "a macro object cannot hold itself");

    Apply(object, (ParentFrame(macro) * macro.placement.ToTransform()).Inverse() * ParentFrame(object));
    Unlist(object);
    SetView(object, macro.view);
    object.temporary = false;
    object.parent = &macro;
    object.order = ++g_frontOrder;
    macro.children.push_back(&object);
}

void MakePermanent(Object& object)
{
    if (!object.temporary)
        return;
    object.temporary = false;
    object.view->objects[object.order] = &object;
    for (Group* group : object.groups)
        group->spent = true;
    // What was unbound from it while it was temporary now stays in the document by itself.
    std::erase_if(object.specObjects, [](SpecObject* specObject) {
        if (specObject->entry.object == 0)
            specObject->holder = nullptr;
        return specObject->holder == nullptr;
    });
}

void Replace(Object& object, Object& successor)
{
    const std::int64_t order = object.order;
    std::ranges::replace(object.view->document->selection, object.ref, successor.ref);
    Erase(object);
    SetOrder(successor, order);
}

void BringToFront(Object& object)
{
    SetOrder(object, ++g_frontOrder);
}

void SendToBack(Object& object)
{
    SetOrder(object, --g_backOrder);
}

void SetLayer(Object& object, int layer)
{
    EnsureLayer(*object.view->document, layer);
    object.layer = layer;
}

Attribute& Attach(Object& object, const AttributeData& data)
{
    Attribute& attribute = Create<Attribute>();
    static_cast<AttributeData&>(attribute) = data;
    attribute.owner = object.ref;
    object.attributes.push_back(&attribute);
    return attribute;
}

ObjectData DataOf(const Object& object)
{
    ObjectData data{object};
    for (const Attribute* attribute : object.attributes)
        data.attributes.push_back(*attribute);
    for (const SpecObject* specObject : object.specObjects)
        if (specObject->entry.object != 0)
            data.specEntries.push_back(specObject->entry);
    for (const Object* child : object.children)
        data.children.push_back(DataOf(*child));
    return data;
}

std::vector<Object*> ObjectsOf(HostRef reference)
{
    if (Object* object = Find<Object>(reference))
        return {object};

    std::vector<Object*> objects;
    if (const Group* group = Find<Group>(reference)) {
        objects = group->members;
        std::ranges::sort(objects, {}, &Object::order);
        return objects;
    }

    View* only = Find<View>(reference);
    for (const View* view : only ? std::vector{only} : Get<Document>(reference).views)
        for (const auto& [order, object] : view->objects)
            objects.push_back(object);
    return objects;
}

} // namespace standin
