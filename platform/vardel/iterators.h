/// The host's iterators as ranges that close themselves.
#pragma once

#include <iterator>
#include <vector>

#include "platform/vardel/api2d.h"

namespace host {

/// Owns a host iterator. It is false, and empty, when the host did not open one.
template <class Walk>
class Range {
public:
    using Item = typename Walk::Item;

    class Position {
    public:
        explicit Position(HostRef iterator) : m_iterator(iterator)
        {
            m_atEnd = iterator == 0 || !Walk::Step(iterator, IteratorStep::First, m_item);
        }
        const Item& operator*() const { return m_item; }
        void operator++() { m_atEnd = !Walk::Step(m_iterator, IteratorStep::Next, m_item); }
        bool operator==(std::default_sentinel_t) const { return m_atEnd; }

    private:
        HostRef m_iterator;
        Item m_item{};
        bool m_atEnd;
    };

    explicit Range(HostRef iterator) : m_iterator(iterator) {}
    Range(const Range&) = delete;
    Range& operator=(const Range&) = delete;
    ~Range()
    {
        if (m_iterator != 0)
            CloseIterator(m_iterator);
    }

    explicit operator bool() const { return m_iterator != 0; }
    Position begin() const { return Position(m_iterator); }
    std::default_sentinel_t end() const { return {}; }

    /// The first item; an empty one when there is none.
    Item First() const
    {
        const Position first = begin();
        return first == end() ? Item{} : *first;
    }

    std::vector<Item> ToVector() const
    {
        std::vector<Item> items;
        for (const Item& item : *this)
            items.push_back(item);
        return items;
    }

private:
    HostRef m_iterator;
};

/// Goes on until the host answers 0.
struct ObjectWalk {
    using Item = HostRef;

    static bool Step(HostRef iterator, IteratorStep step, HostRef& object)
    {
        object = StepObjectIterator(iterator, step);
        return object != 0;
    }
};

/// Ends, too, at the first object that the host no longer reports valid; the objects after it are not seen.
struct ValidObjectWalk {
    using Item = HostRef;

    static bool Step(HostRef iterator, IteratorStep step, HostRef& object)
    {
        return ObjectWalk::Step(iterator, step, object) && IsObjectValid(object);
    }
};

struct AttributeWalk {
    struct Item {
        HostRef attribute = 0;
        HostRef owner = 0;
    };

    static bool Step(HostRef iterator, IteratorStep step, Item& item)
    {
        item.attribute = StepAttributeIterator(iterator, step, &item.owner);
        return item.attribute != 0;
    }
};

/// The objects of one type in a group, a macro object or the current view, whether the host reports them valid or not.
inline Range<ObjectWalk> Objects(ObjectType type = ObjectType::All, HostRef container = kCurrent)
{
    return Range<ObjectWalk>(OpenObjectIterator(type, container));
}

/// The same objects up to the first one that the host does not report valid.
inline Range<ValidObjectWalk> ObjectsWhileValid(ObjectType type = ObjectType::All, HostRef container = kCurrent)
{
    return Range<ValidObjectWalk>(OpenObjectIterator(type, container));
}

/// The attributes of an object, or for kCurrent of every object of the current document.
inline Range<AttributeWalk> Attributes(HostRef object, double type = kAnyAttributeType)
{
    return Range<AttributeWalk>(OpenAttributeIterator(object, 0, 0, 0, 0, type));
}

} // namespace host
