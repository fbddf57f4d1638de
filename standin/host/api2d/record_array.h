#pragma once

#include <vector>

#include "platform/vardel/records.h"
#include "standin/host/model/entity.h"
#include "standin/host/types/stored_data.h"

namespace standin {

/// A dynamic array of the 2D API: a run of records of one size.
struct RecordArray : Entity {
    explicit RecordArray(ArrayType arrayType) : type(arrayType) {}

    int ItemSize() const { return type == ArrayType::Variables ? sizeof(cInsertionVariable) : sizeof(cHostArrayItem); }

    ArrayType type;
    std::vector<Bytes> items;
};

} // namespace standin
