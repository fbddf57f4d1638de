// Dynamic arrays.
#include "standin/host/api2d/record_array.h"
#include "standin/host/api2d/support.h"

using namespace standin;

namespace {

// The check that adding, reading and writing share. Once size equals the array's item size,
// callers can use it as the number of bytes to copy.
RecordArray& ArrayFor(HostRef reference, const void* item, int size)
{
    RecordArray& array = Get<RecordArray>(reference);
    Require(item != nullptr && size == array.ItemSize(), "the item has the wrong size");
    return array;
}

Bytes& ItemAt(RecordArray& array, int index)
{
    // ssize is signed, so a negative index is compared as it is and not as a huge unsigned number.
    Require(index >= 0 && index < std::ssize(array.items), "no such item");
    return array.items[index];
}

} // namespace

HostRef __stdcall CreateDynamicArray(ArrayType type, int)
{
    return HostCall(__func__, [&] {
        Require(type == ArrayType::Variables || type == ArrayType::UserItems, "unknown type of array");
        return Create<RecordArray>(type).ref;
    });
}

int __stdcall DeleteDynamicArray(HostRef array)
{
    // Destroy takes a bare reference, so Get first makes sure that it names an array.
    return HostCall(__func__, [&] { Destroy(Get<RecordArray>(array).ref); });
}

int __stdcall GetArrayCount(HostRef array)
{
    return HostCall(__func__, [&] { return static_cast<int>(Get<RecordArray>(array).items.size()); });
}

int __stdcall AddArrayItem(HostRef array, int index, const void* item, int size)
{
    return HostCall(__func__, [&] {
        std::vector<Bytes>& items = ArrayFor(array, item, size).items;
        // An index equal to the count also adds at the end. With three items, 3 adds a fourth,
        // while 1 puts the new item second and moves two back.
        Require(index >= host::kAppend && index <= std::ssize(items), "no such item");
        const auto* bytes = static_cast<const std::uint8_t*>(item);
        // The array keeps its own copy of the bytes, so the caller may reuse its buffer.
        items.emplace(index == host::kAppend ? items.end() : items.begin() + index, bytes, bytes + size);
    });
}

int __stdcall GetArrayItem(HostRef array, int index, void* item, int size)
{
    // ArrayFor is evaluated before ItemAt, so a wrong size is reported ahead of a wrong index.
    return HostCall(__func__, [&] { std::memcpy(item, ItemAt(ArrayFor(array, item, size), index).data(), size); });
}

int __stdcall SetArrayItem(HostRef array, int index, const void* item, int size)
{
    return HostCall(__func__, [&] { std::memcpy(ItemAt(ArrayFor(array, item, size), index).data(), item, size); });
}
