#pragma once

#include "platform/framework/text.h"

namespace db {

/// How one parameter of a table is shown and edited.
struct cProperty {
    /// The kinds.
    static constexpr int kGroup = 0;
    static constexpr int kEdit = 1;
    static constexpr int kCombo = 2;
    static constexpr int kCheck = 3;

    int kind = kEdit;
    CString caption;
    /// The column that it edits; -1 for none.
    int index = -1;
    /// The number of its menu of preset values; -1 for none.
    int menu = -1;
    /// The name under which fragments and models know the parameter.
    CString reference;
    /// A combo's options, separated by '|'; the number of the layer that a check box switches.
    CString valueList;
    bool enabled = true;
    /// Whether the converter puts it into the properties file.
    bool shown = true;
};

} // namespace db
