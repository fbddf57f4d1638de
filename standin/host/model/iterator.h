/// Iterators over objects and attributes. They walk what was there at their first step and skip what has gone since.
#pragma once

#include <functional>
#include <vector>

#include "standin/host/model/entity.h"

namespace standin {

struct Iterator : Entity {
    const char* OpenAs() const override { return "iterator"; }
    /// 0 at the end.
    HostRef Step(IteratorStep step);

    std::function<std::vector<HostRef>()> collect;
    std::vector<HostRef> items;
    std::size_t next = 0;
    bool started = false;
};

/// The container is a group, a macro object, an insertion or a view; 0 is the current view. Views, the selection and
/// model views are taken from the whole current document.
Iterator& IterateObjects(ObjectType type, HostRef container);
/// The attributes of an object or of a document's objects (0: the current document's); the type 0.0 takes all.
Iterator& IterateAttributes(HostRef object, double type);

} // namespace standin
