#pragma once

#include "objmodel/bases/columns.h"

namespace column = db::column;

/// These columns reach the database in other ways than as attributes.
constexpr bool IsExcludedColumn(int number)
{
    return number == column::kDesignation || number == column::kModel || number == column::kImage ||
           number == column::kDocument;
}
