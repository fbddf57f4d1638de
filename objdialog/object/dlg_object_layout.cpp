/*
 * Prepares the dialog's controls and moves them when the grid opens or closes. The tables tie
 * control ids to icons, tooltips and disable flags, and the methods walk them, so a further button
 * or flag is one more row. ShowGrid applies one height difference to the window and to the listed
 * controls, then sizes the grid to match.
 */
#include "objdialog/object/dlg_object.h"

#include "platform/framework/ui/resources.h"
#include "resources/plotix/resource_ids.h"

namespace {

struct IconButton {
    int control;
    int icon;
    int tooltip;
};

// A row's position is also its slot in m_icons, and SetUpButtons checks at compile time that the
// row count equals kIconCount.
constexpr IconButton kIconButtons[] = {
    {IDC_FIND, IDI_FIND, IDS_TIP_FIND},
    {IDC_MOVE_BASE_UP, IDI_MOVE_UP, IDS_TIP_MOVE_UP},
    {IDC_MOVE_BASE_DOWN, IDI_MOVE_DOWN, IDS_TIP_MOVE_DOWN},
    {IDC_ADD_BASE, IDI_ADD_BASE, IDS_TIP_ADD_BASE},
    {IDC_REMOVE_BASE, IDI_REMOVE_BASE, IDS_TIP_REMOVE_BASE},
    {IDC_SHOW_GRID, IDI_SHOW_GRID, IDS_TIP_SHOW_GRID},
    {IDC_PROPORTIONAL, IDI_PROPORTIONAL, IDS_TIP_PROPORTIONAL},
    {IDC_PROJECTION_FRONT, IDI_PROJECTION_FRONT, IDS_TIP_FRONT},
    {IDC_PROJECTION_LEFT, IDI_PROJECTION_LEFT, IDS_TIP_LEFT},
    {IDC_PROJECTION_TOP, IDI_PROJECTION_TOP, IDS_TIP_TOP},
    {IDC_PROJECTION_RIGHT, IDI_PROJECTION_RIGHT, IDS_TIP_RIGHT},
    {IDC_PROJECTION_BACK, IDI_PROJECTION_BACK, IDS_TIP_BACK},
    {IDC_VIEW_SCALED, IDI_VIEW_SCALED, IDS_TIP_VIEW_SCALED},
    {IDC_VIEW_SIMPLIFIED, IDI_VIEW_SIMPLIFIED, IDS_TIP_VIEW_SIMPLIFIED},
    {IDC_VIEW_GOST, IDI_VIEW_GOST, IDS_TIP_VIEW_GOST},
    {IDC_DESCRIPTION, IDI_DESCRIPTION, IDS_TIP_DESCRIPTION},
    {IDC_IMAGE, IDI_IMAGE, IDS_TIP_IMAGE},
};

struct DisabledControl {
    DisableFlag flag;
    int control;
};

// A flag may stand in several rows: kDisableSizes alone turns off four controls.
constexpr DisabledControl kDisabledControls[] = {
    {kDisableSizes, IDC_LENGTH},
    {kDisableSizes, IDC_WIDTH},
    {kDisableSizes, IDC_HEIGHT},
    {kDisableSizes, IDC_PROPORTIONAL},
    {kDisablePosition, IDC_POSITION},
    {kDisableRelativeLevel, IDC_RELATIVE_LEVEL},
    {kDisableAbsoluteLevel, IDC_ABSOLUTE_LEVEL},
    {kDisableSpecification, IDC_IN_SPECIFICATION},
    {kDisablePlacementMode, IDC_PLACEMENT_ICON},
    {kDisablePlacementMode, IDC_PLACEMENT_MODE},
    {kDisableBaseList, IDC_ADD_BASE},
    {kDisableBaseList, IDC_REMOVE_BASE},
    {kDisableBaseList, IDC_MOVE_BASE_UP},
    {kDisableBaseList, IDC_MOVE_BASE_DOWN},
};

// A control beneath the grid that is not listed stays where it is when the window grows, and the
// open grid may cover it.
constexpr int kControlsBelowGrid[] = {
    IDOK, IDCANCEL, IDC_HELP_BUTTON, IDC_SHOW_GRID, IDC_PLACEMENT_MODE, IDC_PLACEMENT_ICON, IDC_IMAGE, IDC_DESCRIPTION,
};

// In pixels
constexpr int kIconSize = 32;
constexpr int kOpenGridHeight = 150;
// The height is not zero, so opening shifts by 150 - 6 = 144 pixels and closing by -144.
constexpr int kClosedGridHeight = 6;

} // namespace

void cDlgObject::SetUpButtons()
{
    static_assert(std::size(kIconButtons) == kIconCount);
    m_tooltips.Create(*this);
    int slot = 0;
    for (const IconButton& button : kIconButtons) {
        SetButtonIcon(button.control, slot++, button.icon);
        m_tooltips.AddTool(GetDlgItem(button.control), ui::LoadText(button.tooltip));
    }
}

void cDlgObject::SetButtonIcon(int controlId, int slot, int iconId)
{
    if (slot < 0 || slot >= kIconCount)
        return;
    // BM_SETIMAGE hands over the bare handle without copying the icon, so m_icons has to hold it
    // for as long as the button shows it.
    m_icons[slot] = ui::LoadIconResource(iconId, kIconSize, kIconSize);
    GetDlgItem(controlId).Send(BM_SETIMAGE, IMAGE_ICON, m_icons[slot].get());
}

void cDlgObject::ApplyDisableFlags()
{
    // This only disables. Code that enables one of these controls later has to ask IsDisabled
    // itself, as UpdateButtons and EnableSizes do.
    for (const auto& [flag, control] : kDisabledControls) {
        if (IsDisabled(flag))
            GetDlgItem(control).EnableWindow(false);
    }
}

void cDlgObject::SetLabelBold(int controlId, bool bold)
{
    if (!m_boldFont)
        m_boldFont = CopyFont(GetFont(), FW_BOLD);

    const WindowRef label = GetDlgItem(controlId);
    const HFONT font = bold ? m_boldFont.get() : GetFont();
    // If the bold copy could not be made, the label keeps its font; a label that already has the
    // right one is not set again.
    if (font && font != label.GetFont())
        label.SetFont(font);
}

void cDlgObject::CreateGrid()
{
    // Without WS_VISIBLE the grid starts hidden, in the place of the separator.
    m_grid.Create(WS_CHILD | WS_BORDER | WS_TABSTOP, GetDlgItem(IDC_SEPARATOR).GetRectInParent(), *this, 0);
    m_grid.SetupColumns();
    // This puts it over the separator, and gives it its turn in the order of the Tab key.
    ::SetWindowPos(m_grid.GetSafeHwnd(), GetDlgItem(IDC_IN_SPECIFICATION).GetSafeHwnd(), 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void cDlgObject::OnAdditional()
{
    ShowGrid(!m_gridShown);
}

void cDlgObject::ShowGrid(bool show)
{
    // A repeated call with the same state would otherwise shift everything by another 144 pixels.
    if (show == m_gridShown)
        return;
    m_gridShown = show;
    const int dy = show ? kOpenGridHeight - kClosedGridHeight : kClosedGridHeight - kOpenGridHeight;

    RECT window = GetWindowRect();
    window.bottom += dy;
    MoveWindow(window);
    for (const int control : kControlsBelowGrid)
        MoveControl(control, dy);

    RECT grid = m_grid.GetRectInParent();
    grid.bottom = grid.top + (show ? kOpenGridHeight : kClosedGridHeight);
    m_grid.MoveWindow(grid);
    m_grid.ShowWindow(show ? SW_SHOW : SW_HIDE);

    if (show)
        CenterWindow();
}

void cDlgObject::MoveControl(int controlId, int dy)
{
    const WindowRef control = GetDlgItem(controlId);
    if (!control)
        return;
    // The size is left out: that of a combo box would become the height of its list.
    const RECT rect = control.GetRectInParent();
    ::SetWindowPos(control.GetSafeHwnd(), nullptr, rect.left, rect.top + dy, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
}
