/*
 * Rebuilds the grid's shared menu from the preset file at each press and opens it for this row.
 */
#include "objdialog/grid/edit_button.h"

#include "objdialog/grid/grid_menu.h"
#include "objdialog/presets/menu_file.h"
#include "objmodel/files/path.h"

cEditButton::cEditButton(CString name, int menuNumber, cGrid::cMenu& menu)
    : cProp(std::move(name)), m_menuNumber(menuNumber), m_menu(menu)
{
}

void cEditButton::OnClickButton()
{
    if (m_menuNumber < 0)
        return;
    // Cleared first, so a failed read leaves no earlier row waiting.
    m_menu.Clear();
    cStringTree root;
    if (ReadMenuFile(MacroFolders().application + L"\\sys\\plotix.pmn", root, m_menuNumber) && m_menu.Build(root) > 0)
        m_menu.Open(*this, *GetList());
}
