/// The drawing objects of a document, and their attributes.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "standin/host/model/entity.h"
#include "standin/host/model/object_data.h"

namespace standin {

struct Document;
struct Group;
struct SpecObject;
struct View;

struct Attribute : Entity, AttributeData {
    HostRef owner = 0;
};

/// Evaluates a fragment for values of its variables.
using FragmentBuilder = std::function<std::vector<ObjectData>(const std::vector<Variable>&)>;

/// Its points are in the frame of its parent, or the sheet's.
struct Object : Entity, ObjectContent {
    ObjectType Type() const override { return shape.type; }

    View* view = nullptr;
    /// The macro object or insertion that holds it.
    Object* parent = nullptr;
    std::vector<Object*> children;
    /// Its place in the drawing order; later is on top.
    std::int64_t order = 0;
    /// It is in no view's list: only its group leads to it.
    bool temporary = false;
    std::vector<Group*> groups;
    std::vector<Attribute*> attributes;
    std::vector<SpecObject*> specObjects;

    /// Of an insertion.
    std::vector<Variable> variables;
    FragmentBuilder builder;
};

/// Makes an object in a view.
Object& AddObject(View& view, const ObjectData& data, bool temporary = false);
/// Makes one inside a macro object or an insertion; the data is in that object's frame.
Object& AddChild(Object& parent, const ObjectData& data);
/// Makes an object in the current view as a library's drawing call does: the open macro object or group collects it.
Object& DrawObject(const ObjectData& data);
/// With what it holds, its attributes and its specification entries.
void Erase(Object& object);
/// Takes an object from where it is into a macro object; it stays where it is in the sheet.
void MoveIntoMacro(Object& macro, Object& object);
void MakePermanent(Object& object);
/// Deletes an object; the other, of the same document, takes its place in the drawing order and in the selection.
void Replace(Object& object, Object& successor);
void BringToFront(Object& object);
void SendToBack(Object& object);
void SetLayer(Object& object, int layer);
Attribute& Attach(Object& object, const AttributeData& data);

ObjectData DataOf(const Object& object);
/// From the frame that the object's points are in to the sheet's.
Transform ParentFrame(const Object& object);
/// The map is given in the frame that the object's points are in.
void Apply(ObjectData& data, const Transform& transform);
void Apply(Object& object, const Transform& transform);
/// Like Apply, but a macro object's angle changes by exactly that much.
void Turn(Object& object, Point centre, double angle);
Transform Reflection(Point from, Point to);

/// The objects that a reference stands for, in drawing order: an object itself, the members of a group, or all that
/// stay in a view or a document. Refuses anything else.
std::vector<Object*> ObjectsOf(HostRef reference);

/// Visits every object that holds no others, with its shape in the sheet's coordinates. Hidden layers are skipped.
void VisitShapes(const Object& object, const std::function<void(const Object&, const Shape&)>& visit);
Rect Extent(const std::vector<Object*>& objects);

} // namespace standin
