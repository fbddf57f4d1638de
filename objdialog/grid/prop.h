#pragma once

#include "objmodel/values/variant.h"
#include "platform/proplist/prop_item.h"

/// A row that keeps the type of its first value (double, text or integer) and converts later ones to it.
/// A double is shown with three decimals after a comma.
class cProp : public CPropItem {
public:
    explicit cProp(CString name, const _variant_t& value = {}) : CPropItem(std::move(name), value) {}

    void SetValue(const _variant_t& value) override;
    CString FormatProperty() const override;

protected:
    bool OnUpdateValue() override;
};

/// Between parameter values and the values of rows. A row's value that is no number comes back as its text.
_variant_t ToPropertyValue(const variant& value);
variant FromPropertyValue(const _variant_t& value);
