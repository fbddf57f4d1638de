/// API 5's carriers of values: items, dynamic arrays of them, and user data.
#pragma once

#include "standin/host/automation/late_bound.h"
#include "standin/host/types/stored_data.h"

namespace standin {

class ItemParam : public LateBound {
public:
    TypedItem value;

private:
    std::span<const Member> Members() const override;

    void Init() { value = {}; }
    /// Refuses an item of another type.
    template <class Stored, class Result = Stored>
    Result GetAs()
    {
        Require(std::holds_alternative<Stored>(value), "an item of another type");
        return std::get<Stored>(value);
    }
    template <class Stored, class Argument = Stored>
    void SetAs(Argument newValue)
    {
        value = static_cast<Stored>(newValue);
    }
};

class ItemArray : public LateBound {
public:
    explicit ItemArray(long type) : m_type(type) {}

    std::vector<TypedItem> items;

private:
    std::span<const Member> Members() const override;

    void Clear() { items.clear(); }
    long GetType() { return m_type; }
    bool AddItem(long index, ItemParam* item);
    bool GetItem(long index, ItemParam* item);
    bool SetItem(long index, ItemParam* item);
    TypedItem& At(long index);

    long m_type;
};

class UserParam : public LateBound {
public:
    explicit UserParam(ComPtr<ItemArray> array = nullptr) : m_array(std::move(array)) {}

    /// Takes the items when an array is attached, else the bytes.
    void Receive(const LibraryData& data);
    /// Fills the attached array, whose items say how many values of which types are expected; refuses any others.
    void Receive(const std::vector<TypedItem>& values);

private:
    std::span<const Member> Members() const override;

    void Init();
    ComPtr<ItemArray> GetUserArray() { return m_array; }
    void SetUserArray(ItemArray* array) { m_array = ComPtr<ItemArray>(array); }
    ComVariant GetValue() { return m_value; }

    ComPtr<ItemArray> m_array;
    ComVariant m_value;
};

} // namespace standin
