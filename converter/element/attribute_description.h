#pragma once

#include "converter/bases/database.h"

/// What a base says about a column: "caption|name|formula".
struct cAttributeDescription {
    CString caption = {};
    CString name = L"Unnamed";
    CString formula = {};
};

/// Every call logs what is wrong with the description.
cAttributeDescription ReadAttributeDescription(const conv::db::cTable& table, int column);

/// The name by which the properties file binds a field to the column.
CString GetPropertyParamName(const conv::db::cTable& table, int column);
