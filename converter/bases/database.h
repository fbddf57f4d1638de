/// The converter's view of an object base. The model and its reader are the main library's, which keep the columns'
/// descriptions, TYPES and the formulas' source texts for the converter's sake.
#pragma once

#include "objmodel/bases/database.h"
#include "objmodel/bases/specs.h"

namespace conv::db {

using ::db::cCustomSection;
using ::db::cDatabase;
using ::db::cFolder;
using ::db::cProjection;
using ::db::cProperty;
using ::db::cRecord;
using ::db::cTable;

/// Whether the property is a field or a list that a variable of the fragments follows.
bool IsBoundField(const cProperty& property);

/// Whether the property is the table's own check box for the dimensions.
bool IsDimensionsCheck(const cProperty& property);

/// Null when the base describes no specification.
const ::db::cDBSpec* FindBaseSpec(const cDatabase& base);

} // namespace conv::db
