#include "platform/vardel/automation/api5_params.h"

#include "platform/vardel/automation/api5_members.h"

using namespace api5;

void Api5ItemParam::Init() const
{
    Call(item::kInit);
}

CString Api5ItemParam::GetText() const
{
    return CString(GetProperty(item::kText).AsText().View());
}

void Api5ItemParam::SetText(std::wstring_view text) const
{
    SetProperty(item::kText, text);
}

long Api5ItemParam::GetInteger() const
{
    return GetProperty(item::kInteger).AsLong();
}

void Api5ItemParam::SetInteger(long value) const
{
    SetProperty(item::kInteger, value);
}

double Api5ItemParam::GetReal() const
{
    return GetProperty(item::kReal).AsDouble();
}

void Api5ItemParam::SetReal(double value) const
{
    SetProperty(item::kReal, value);
}

void Api5DynamicArray::Clear() const
{
    Call(array::kClear);
}

long Api5DynamicArray::GetType() const
{
    return Call(array::kGetType).AsLong();
}

bool Api5DynamicArray::AddItem(long index, const Api5ItemParam& item) const
{
    return Call(array::kAddItem, {index, item.Object()}).AsBool();
}

bool Api5DynamicArray::GetItem(long index, const Api5ItemParam& item) const
{
    return Call(array::kGetItem, {index, item.Object()}).AsBool();
}

bool Api5DynamicArray::SetItem(long index, const Api5ItemParam& item) const
{
    return Call(array::kSetItem, {index, item.Object()}).AsBool();
}

void Api5UserParam::Init() const
{
    Call(user::kInit);
}

Api5DynamicArray Api5UserParam::GetUserArray() const
{
    return Api5DynamicArray(CallForObject(user::kGetUserArray));
}

void Api5UserParam::SetUserArray(const Api5DynamicArray& array) const
{
    Call(user::kSetUserArray, {array.Object()});
}

ComVariant Api5UserParam::GetValue() const
{
    return GetProperty(user::kValue);
}
