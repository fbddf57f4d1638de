/*
 * Turns a tree of presets into a popup menu and hands the chosen value to the row that opened it.
 * Build numbers the leaves, Open remembers the row, and OnChoice arrives later as a command. Clear
 * forgets the row, so a choice still on its way is then ignored.
 */
#include "objdialog/grid/grid_menu.h"

namespace {

/// The data of an item that inserts its own text.
constexpr ULONG_PTR kNoValue = ~ULONG_PTR{0};

} // namespace

void cGrid::cMenu::Clear()
{
    m_waiting = nullptr;
    DestroyMenu();
    m_values.clear();
    m_count = 0;
}

int cGrid::cMenu::Build(const cStringTree& root)
{
    Clear();
    int counter = 0;
    // The count stays 0 when building fails part way, so no command is then accepted.
    if (CreatePopupMenu() && AddChildren(*this, counter, root, kFirstId))
        m_count = counter;
    return m_count;
}

bool cGrid::cMenu::AddChildren(CMenu& parent, int& counter, const cStringTree& node, int firstId)
{
    for (const cStringTree& child : node.children) {
        if (!AddNode(parent, counter, child, firstId))
            return false;
    }
    return true;
}

bool cGrid::cMenu::AddNode(CMenu& parent, int& counter, const cStringTree& node, int firstId)
{
    // A node with children takes no command number. The counter is shared by all levels, which
    // keeps the numbers unique.
    if (!node.children.empty()) {
        CMenu submenu;
        return submenu.CreatePopupMenu() && AddChildren(submenu, counter, node, firstId) &&
               parent.AppendPopup(submenu, node.name);
    }

    // The leaves "A", "B|5" and "C|7" get 100000, 100001 and 100002. Only the last two store a
    // value, at 0 and 1, so the item's data holds that index rather than its position.
    const int id = firstId + counter++;
    const int bar = node.name.Find(L'|');
    if (bar < 0)
        return parent.AppendItem(id, node.name, kNoValue);
    m_values.push_back(node.name.Mid(bar + 1));
    return parent.AppendItem(id, node.name.Left(bar), m_values.size() - 1);
}

void cGrid::cMenu::Open(CPropItem& waiting, const WindowRef& grid)
{
    POINT cursor{};
    ::GetCursorPos(&cursor);
    m_waiting = &waiting;
    TrackPopupMenu(cursor, grid.GetSafeHwnd());
}

void cGrid::cMenu::OnChoice(WPARAM command)
{
    if (!m_waiting || command < kFirstId || command >= static_cast<WPARAM>(kFirstId + m_count))
        return;
    const std::optional<CString> shown = GetItemText(command);
    if (!shown)
        return;
    const ULONG_PTR index = GetItemData(command).value_or(kNoValue);
    // kNoValue exceeds every index, so an item without its own value inserts the text it shows.
    CString value = index < m_values.size() ? m_values[index] : *shown;
    // A preset is picked as a value would be typed, so in a real a comma is the decimal mark, as in the editor.
    if (m_waiting->GetValue().vt == VT_R8)
        value.Replace(L',', L'.');
    m_waiting->SetValue(value.GetString());
}
