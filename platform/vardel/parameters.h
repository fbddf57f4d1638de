/// Typed access to the parameter blocks of objects and to the items of dynamic arrays.
#pragma once

#include "platform/vardel/api2d.h"

namespace host {

/// ObjectType::None when there is no such object.
inline ObjectType TypeOf(HostRef object, ParameterKind kind = ParameterKind::TypeOnly)
{
    return GetObjectParameters(object, nullptr, 0, kind);
}

/// Fills the block and returns the object's type; ObjectType::None on failure.
template <class Block>
ObjectType GetParameters(HostRef object, Block& block, ParameterKind kind = ParameterKind::All)
{
    return GetObjectParameters(object, &block, sizeof block, kind);
}

template <class Block>
bool SetParameters(HostRef object, const Block& block, ParameterKind kind = ParameterKind::All)
{
    return SetObjectParameters(object, &block, sizeof block, kind) != 0;
}

template <class Item>
bool GetItem(HostRef array, int index, Item& item)
{
    return GetArrayItem(array, index, &item, sizeof item) != 0;
}

template <class Item>
bool SetItem(HostRef array, int index, const Item& item)
{
    return SetArrayItem(array, index, &item, sizeof item) != 0;
}

template <class Item>
bool AppendItem(HostRef array, const Item& item)
{
    return AddArrayItem(array, kAppend, &item, sizeof item) != 0;
}

} // namespace host
