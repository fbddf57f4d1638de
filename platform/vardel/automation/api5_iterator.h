#pragma once

#include "platform/vardel/automation/api5_params.h"

/// Walks the objects of the active document or the attributes of one object. An iteration that is still running
/// ends with the iterator.
class Api5Iterator : public DispatchDriver {
public:
    enum class Step { First, Next };

    using DispatchDriver::DispatchDriver;
    Api5Iterator(const Api5Iterator&) = delete;
    Api5Iterator& operator=(const Api5Iterator&) = delete;
    ~Api5Iterator();

    bool Create(long objectType, long container = 0);
    /// 0 at the end.
    long MoveNext(Step step);
    /// Over every attribute of the object.
    bool CreateAttrIterator(long object);
    /// 0 at the end.
    long MoveNextAttr(Step step);
    void Delete();

private:
    bool m_running = false;
};

class Api5AttributeApi : public DispatchDriver {
public:
    using DispatchDriver::DispatchDriver;

    /// Reads the attribute's first row into the array attached to `row`.
    bool ReadAttrRow(long attribute, const Api5UserParam& row) const;
    /// The attribute's type number.
    std::optional<double> GetAttrType(long attribute) const;
};
