#pragma once

#include "platform/framework/ui/controls.h"

/// How a numeric field shows its number, with ',' as the decimal mark, and which keys it takes.
struct NumericFormat {
    unsigned maxDecimals = 0;
    bool allowMinus = false;
    bool fixedDecimals = false;

    CString ToText(double value) const;
    /// The leading number of the text; 0 when there is none.
    static double FromText(const CString& text);

    /// Whether the character of a WM_CHAR may be typed into `text`. A '.' is changed into ',' in the message.
    bool Admit(MSG& message, std::wstring_view text, TextSelection selection) const;
};
