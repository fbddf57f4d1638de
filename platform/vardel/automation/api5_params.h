#pragma once

#include "platform/framework/text.h"
#include "platform/vardel/automation/dispatch_driver.h"

/// One value on its way into or out of a dynamic array. It has the type of what was last put into it.
class Api5ItemParam : public DispatchDriver {
public:
    using DispatchDriver::DispatchDriver;

    void Init() const;
    CString GetText() const;
    void SetText(std::wstring_view text) const;
    long GetInteger() const;
    void SetInteger(long value) const;
    double GetReal() const;
    void SetReal(double value) const;
};

/// A list of values kept by the host. Values are copied in and out through an item.
class Api5DynamicArray : public DispatchDriver {
public:
    using DispatchDriver::DispatchDriver;

    void Clear() const;
    /// api5::kTextArray or api5::kItemArray.
    long GetType() const;
    /// api5::kAppend as the index appends.
    bool AddItem(long index, const Api5ItemParam& item) const;
    bool GetItem(long index, const Api5ItemParam& item) const;
    bool SetItem(long index, const Api5ItemParam& item) const;
};

/// User data. With an array attached, the host reads stored data into the array's items, each by its type; without
/// one, the value receives the stored bytes.
class Api5UserParam : public DispatchDriver {
public:
    using DispatchDriver::DispatchDriver;

    void Init() const;
    Api5DynamicArray GetUserArray() const;
    void SetUserArray(const Api5DynamicArray& array) const;
    ComVariant GetValue() const;
};
