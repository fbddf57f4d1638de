#pragma once

#include "objdialog/grid/grid.h"
#include "objdialog/grid/prop.h"

/// A row with a button that offers one menu of the library's preset file.
class cEditButton : public cProp {
public:
    /// `menu` is the grid's, and is rebuilt at every press. A negative number means no menu.
    cEditButton(CString name, int menuNumber, cGrid::cMenu& menu);

protected:
    bool HasButton() const override { return true; }
    void OnClickButton() override;

private:
    int m_menuNumber;
    cGrid::cMenu& m_menu;
};
