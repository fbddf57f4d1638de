#pragma once

#include "objmodel/bases/property.h"
#include "objmodel/values/variant.h"
#include "platform/proplist/prop_list.h"

/// The object dialog's list of parameter values, filled from the property descriptors of a table.
class cGrid : public CPropList {
public:
    /// Posted to the parent when the user has changed a value; wParam is the item's index.
    static constexpr UINT kItemChanged = WM_USER + 1000;

    /// A descriptor and the row that shows it.
    struct cItem : db::cProperty {
        CPropItem* property = nullptr;
    };

    class cMenu;

    cGrid();
    ~cGrid() override;

    bool SetupColumns();

    /// True when at least one item was made; groups are not items.
    bool Fill(const std::vector<db::cProperty>& descriptors);
    void Clear();
    /// Prepares the items for the values of another row of the same table. An item keeps the type of its first value,
    /// and a column may hold 21 in one row and 23,5 in the next, which would otherwise be rounded.
    void ForgetValues();

    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    /// Null when the index is out of range.
    const cItem* GetItem(int index) const;
    /// -1 when no item shows the row.
    int FindItemIndex(const CPropItem* property) const;

    /// Both give false when the index is out of range.
    bool SetValue(int index, const variant& value);
    bool GetValue(int index, variant& value) const;

    void OnPropertyChanged(CPropItem& property) override;

protected:
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    std::unique_ptr<CPropItem> MakeProperty(const db::cProperty& descriptor);

    std::vector<cItem> m_items;
    std::unique_ptr<cMenu> m_menu;
};

/// Gives a property list the look that all the library's lists share.
void SetupPropertyColumns(CPropList& list);
