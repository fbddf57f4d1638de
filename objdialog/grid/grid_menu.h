#pragma once

#include "objdialog/grid/grid.h"
#include "objmodel/text/string_tree.h"
#include "platform/framework/ui/menu.h"

/// The grid's popup menu of preset values. An item named "text|value" shows the text and inserts the value.
class cGrid::cMenu : public CMenu {
public:
    /// The command of the first item; the others follow in the order of the tree's leaves.
    static constexpr int kFirstId = 100000;

    void Clear();
    /// Gives the number of command items, 0 on failure.
    int Build(const cStringTree& root);

    /// Opens the menu at the cursor. The choice comes back to `grid` as a command once the menu has closed.
    void Open(CPropItem& waiting, const WindowRef& grid);
    /// Gives the chosen value to the row that waits for it. Other commands are ignored.
    void OnChoice(WPARAM command);

private:
    bool AddChildren(CMenu& parent, int& counter, const cStringTree& node, int firstId);
    bool AddNode(CMenu& parent, int& counter, const cStringTree& node, int firstId);

    int m_count = 0;
    CPropItem* m_waiting = nullptr;
    std::vector<CString> m_values;
};
