#pragma once

#include "objdialog/grid/prop.h"

/// A row whose value is the integer 0 or 1, shown as a check box.
class cCheckBox : public cProp {
public:
    cCheckBox(CString name, bool checked);

    bool IsChecked() const;
    void SetValue(const _variant_t& value) override;

protected:
    void OnDrawValue(const CDC& dc, const RECT& rect) override;
    std::unique_ptr<CEdit> CreateInPlaceEdit(const RECT& rect) override;
    bool OnClickValue(UINT message, POINT point) override;
    bool OnDblClk(POINT point) override;
    bool OnSpaceKey() override;

private:
    bool IsOnActiveBox(POINT point) const;
    void Toggle();

    RECT m_box{}; ///< empty until it is drawn
};
