#pragma once

#include "objdialog/controls/numeric_format.h"

/// A combo box for a decimal number, with standard values in its list.
class cCombof : public CComboBox {
public:
    cCombof(unsigned maxDecimals, bool fixedDecimals, bool allowMinus);

    void SetValue(double value);
    double GetValue() const;
    void Reformat() { SetValue(GetValue()); }

    /// A simple combo looks like a plain edit box. A change of style makes a new window, with an empty list.
    void SetSimpleStyle(bool simple);

    bool PreTranslateMessage(MSG& message) override;

private:
    void Recreate(DWORD type);

    NumericFormat m_format;
    int m_droppedHeight = 0; ///< of the first drop-down window
};
