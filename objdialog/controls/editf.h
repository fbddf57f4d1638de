/*
 * Declares an edit box that leaves the look of its number and the choice of accepted keys to a
 * numeric format.
 */
#pragma once

#include "objdialog/controls/numeric_format.h"

/// An edit box for a decimal number.
class cEditf : public CEdit {
public:
    cEditf(unsigned maxDecimals, bool fixedDecimals, bool allowMinus);

    void SetValue(double value);
    double GetValue() const;
    void Reformat() { SetValue(GetValue()); }

    bool PreTranslateMessage(MSG& message) override;

private:
    NumericFormat m_format;
};
