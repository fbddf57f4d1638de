#pragma once

#include "platform/vardel/records.h"

/// The layer that a fragment's dimensions are moved to, so that the database can switch them off.
class cDimensionLayer {
public:
    static constexpr int kNumber = 990;
    /// The attribute that switches the layer: its name, its caption and its binding to the layer.
    static constexpr wchar_t kAttribute[] = L"Dimensions";
    static constexpr wchar_t kCaption[] = L"Размеры";
    static constexpr wchar_t kBinding[] = L"LAYER990";

    cDimensionLayer();

    /// Works on the current document, and says whether it moved anything.
    bool MoveDimensions() const;

private:
    cLayerParameters m_parameters;
};
