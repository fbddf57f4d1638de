#include "standin/host/model/iterator.h"

#include "standin/host/model/document.h"

namespace standin {

namespace {

template <class Visit>
void VisitDeeply(const std::vector<Object*>& objects, const Visit& visit)
{
    for (const Object* object : objects) {
        visit(*object);
        VisitDeeply(object->children, visit);
    }
}

std::vector<HostRef> CollectObjects(ObjectType type, HostRef container)
{
    std::vector<HostRef> found;
    if (type == ObjectType::Selection)
        return Get<Document>(container).selection;
    if (type == ObjectType::View) {
        for (const View* view : Get<Document>(container).views)
            found.push_back(view->ref);
        return found;
    }

    const Object* holder = Find<Object>(container);
    const std::vector<Object*> objects = holder ? holder->children : ObjectsOf(container);
    if (type == ObjectType::AllPoints) {
        VisitDeeply(objects, [&](const Object& object) {
            if (object.Type() == ObjectType::Point)
                found.push_back(object.ref);
        });
        return found;
    }

    for (const Object* object : objects)
        if (type == ObjectType::All || object->Type() == type)
            found.push_back(object->ref);
    return found;
}

std::vector<HostRef> CollectAttributes(HostRef owner, double type)
{
    std::vector<HostRef> found;
    const auto collect = [&](const Object& object) {
        for (const Attribute* attribute : object.attributes)
            if (type == host::kAnyAttributeType || attribute->type == type)
                found.push_back(attribute->ref);
    };
    if (const Object* object = Find<Object>(owner))
        collect(*object);
    else
        VisitDeeply(ObjectsOf(owner), collect);
    return found;
}

Iterator& Open(std::function<std::vector<HostRef>()> collect)
{
    // Collecting once here refuses a container that cannot be walked before there is an iterator to leak.
    collect();
    Iterator& iterator = Create<Iterator>();
    iterator.collect = std::move(collect);
    return iterator;
}

} // namespace

HostRef Iterator::Step(IteratorStep step)
{
    if (step == IteratorStep::First) {
        items = collect();
        next = 0;
        started = true;
    } else {
        Require(step == IteratorStep::Next && started, "an iterator starts with its first step");
    }

    while (next < items.size())
        if (const HostRef item = items[next++]; Find(item))
            return item;
    return 0;
}

Iterator& IterateObjects(ObjectType type, HostRef container)
{
    if (container == host::kCurrent) {
        const bool wholeDocument =
            type == ObjectType::View || type == ObjectType::Selection || type == ObjectType::ModelView;
        container = wholeDocument ? ActiveDocument().ref : ActiveDocument().currentView->ref;
    }
    return Open([=] { return CollectObjects(type, container); });
}

Iterator& IterateAttributes(HostRef object, double type)
{
    if (object == host::kCurrent)
        object = ActiveDocument().ref;
    return Open([=] { return CollectAttributes(object, type); });
}

} // namespace standin
