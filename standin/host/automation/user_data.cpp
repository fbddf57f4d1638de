#include "standin/host/automation/user_data.h"

#include <algorithm>

#include "platform/vardel/automation/api5_members.h"

namespace standin {

std::span<const LateBound::Member> ItemParam::Members() const
{
    using namespace api5::item;
    static constexpr Member kMembers[] = {
        {kInit, "Api5ItemParam::Init", Bind<&ItemParam::Init>},
        {kText, "Api5ItemParam::GetText", Bind<&ItemParam::GetAs<std::wstring>>, DISPATCH_PROPERTYGET},
        {kText, "Api5ItemParam::SetText", Bind<&ItemParam::SetAs<std::wstring>>, DISPATCH_PROPERTYPUT},
        {kInteger, "Api5ItemParam::GetInteger", Bind<&ItemParam::GetAs<int, long>>, DISPATCH_PROPERTYGET},
        {kInteger, "Api5ItemParam::SetInteger", Bind<&ItemParam::SetAs<int, long>>, DISPATCH_PROPERTYPUT},
        {kReal, "Api5ItemParam::GetReal", Bind<&ItemParam::GetAs<double>>, DISPATCH_PROPERTYGET},
        {kReal, "Api5ItemParam::SetReal", Bind<&ItemParam::SetAs<double>>, DISPATCH_PROPERTYPUT},
    };
    return kMembers;
}

std::span<const LateBound::Member> ItemArray::Members() const
{
    using namespace api5::array;
    static constexpr Member kMembers[] = {
        {kClear, "Api5DynamicArray::Clear", Bind<&ItemArray::Clear>},
        {kGetType, "Api5DynamicArray::GetType", Bind<&ItemArray::GetType>},
        {kAddItem, "Api5DynamicArray::AddItem", Bind<&ItemArray::AddItem>},
        {kGetItem, "Api5DynamicArray::GetItem", Bind<&ItemArray::GetItem>},
        {kSetItem, "Api5DynamicArray::SetItem", Bind<&ItemArray::SetItem>},
    };
    return kMembers;
}

bool ItemArray::AddItem(long index, ItemParam* item)
{
    Require(index >= api5::kAppend && index <= std::ssize(items), "no such index");
    items.insert(index == api5::kAppend ? items.end() : items.begin() + index, Required(item).value);
    return true;
}

bool ItemArray::GetItem(long index, ItemParam* item)
{
    Required(item).value = At(index);
    return true;
}

bool ItemArray::SetItem(long index, ItemParam* item)
{
    At(index) = Required(item).value;
    return true;
}

TypedItem& ItemArray::At(long index)
{
    Require(index >= 0 && index < std::ssize(items), "no such index");
    return items[index];
}

std::span<const LateBound::Member> UserParam::Members() const
{
    using namespace api5::user;
    static constexpr Member kMembers[] = {
        {kInit, "Api5UserParam::Init", Bind<&UserParam::Init>},
        {kGetUserArray, "Api5UserParam::GetUserArray", Bind<&UserParam::GetUserArray>},
        {kSetUserArray, "Api5UserParam::SetUserArray", Bind<&UserParam::SetUserArray>},
        {kValue, "Api5UserParam::GetValue", Bind<&UserParam::GetValue>, DISPATCH_PROPERTYGET},
    };
    return kMembers;
}

void UserParam::Init()
{
    m_array = nullptr;
    m_value = {};
}

void UserParam::Receive(const LibraryData& data)
{
    if (m_array)
        Receive(data.items);
    else
        m_value = ComVariant::FromBytes(data.bytes);
}

void UserParam::Receive(const std::vector<TypedItem>& values)
{
    std::vector<TypedItem>& items = Required(m_array.Raw()).items;
    Require(items.size() <= values.size(), "more items than stored values");
    for (std::size_t i = 0; i < items.size(); ++i)
        Require(items[i].index() == values[i].index(), "an item of another type than its stored value");
    std::copy_n(values.begin(), items.size(), items.begin());
}

} // namespace standin
