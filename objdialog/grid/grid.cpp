/*
 * Builds the rows of a property list from descriptors and gives access to their values by index.
 * The base list holds the rows, while m_items pairs each descriptor with a pointer to its row, so
 * both are always emptied together. User changes come in through OnPropertyChanged and go to the
 * parent as a posted index; menu choices come in through OnCommand and go to the menu.
 */
#include "objdialog/grid/grid.h"

#include "objdialog/grid/check_box.h"
#include "objdialog/grid/edit_button.h"
#include "objdialog/grid/grid_menu.h"
#include "objmodel/text/text_utils.h"

#include <algorithm>

void SetupPropertyColumns(CPropList& list)
{
    list.EnableHeaderCtrl(false, L"Property", L"Value");
    list.MarkModifiedProperties(true);
    list.SetShadedLook(true);
}

cGrid::cGrid() : m_menu(std::make_unique<cMenu>()) {}

cGrid::~cGrid() = default;

bool cGrid::SetupColumns()
{
    SetupPropertyColumns(*this);
    return true;
}

bool cGrid::Fill(const std::vector<db::cProperty>& descriptors)
{
    Clear();
    // Rows go under the latest group, or straight into the list before the first one.
    CPropItem* group = nullptr;
    for (const db::cProperty& descriptor : descriptors) {
        if (descriptor.kind == db::cProperty::kGroup) {
            group = &AddProperty(CPropItem::MakeGroup(descriptor.caption));
        } else if (auto property = MakeProperty(descriptor)) {
            property->Enable(descriptor.enabled);
            CPropItem& added = group ? group->AddSubItem(std::move(property)) : AddProperty(std::move(property));
            // Groups and unknown kinds get no index: an edit, a group and a combo become items 0
            // and 1, so an item's index can differ from its descriptor's.
            m_items.push_back({descriptor, &added});
        }
    }
    return !m_items.empty();
}

std::unique_ptr<CPropItem> cGrid::MakeProperty(const db::cProperty& descriptor)
{
    switch (descriptor.kind) {
    case db::cProperty::kEdit:
        if (descriptor.menu < 0)
            return std::make_unique<cProp>(descriptor.caption);
        return std::make_unique<cEditButton>(descriptor.caption, descriptor.menu, *m_menu);
    case db::cProperty::kCombo: {
        auto property = std::make_unique<cProp>(descriptor.caption);
        for (const CString& option : SplitString(descriptor.valueList, L"|"))
            property->AddOption(option);
        return property;
    }
    case db::cProperty::kCheck:
        return std::make_unique<cCheckBox>(descriptor.caption, /*checked=*/false);
    default:
        return nullptr;
    }
}

void cGrid::Clear()
{
    m_menu->Clear(); // a choice still in the queue must not find a deleted row
    RemoveAll();
    m_items.clear();
}

void cGrid::ForgetValues()
{
    for (const cItem& item : m_items) {
        // A check box keeps its value, since its drawing and toggling read an integer from it.
        if (item.kind != db::cProperty::kCheck)
            item.property->ClearValue();
    }
}

const cGrid::cItem* cGrid::GetItem(int index) const
{
    return IsIndexInRange(index, m_items) ? &m_items[index] : nullptr;
}

int cGrid::FindItemIndex(const CPropItem* property) const
{
    const auto found = std::ranges::find(m_items, property, &cItem::property);
    return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

bool cGrid::SetValue(int index, const variant& value)
{
    const cItem* item = GetItem(index);
    if (!item)
        return false;
    item->property->SetValue(ToPropertyValue(value));
    item->property->AcceptValue(); // only what the user changes is marked
    return true;
}

// When the index is out of range, `value` is left as it was.
bool cGrid::GetValue(int index, variant& value) const
{
    const cItem* item = GetItem(index);
    if (item)
        value = FromPropertyValue(item->property->GetValue());
    return item != nullptr;
}

void cGrid::OnPropertyChanged(CPropItem& property)
{
    CPropList::OnPropertyChanged(property);
    // Rows outside m_items, such as groups, are not reported. The message is posted, so the parent
    // handles it after this call has returned.
    if (const int index = FindItemIndex(&property); index >= 0)
        GetParent().Post(kItemChanged, index);
}

bool cGrid::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A control's notification code and identifier, taken together, could pass for a menu command.
    if (lParam == 0)
        m_menu->OnChoice(wParam);
    return CPropList::OnCommand(wParam, lParam);
}
