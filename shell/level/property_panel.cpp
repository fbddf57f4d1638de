/*
 * Wraps the host's property manager in a few calls that add tabs and controls. A caller gets a tab
 * from AddTab and passes it to AddComboBox or AddNumberEdit, which set up the new control before
 * they return it. A null from the host travels along this path: without tabs there is no tab, and
 * without a tab there is no control.
 */
#include "shell/level/property_panel.h"

#include "platform/framework/ui/resources.h"

using namespace api7;

namespace {

template <class Control>
ComPtr<Control> AddControl(const ComPtr<ITab>& tab, long kind)
{
    const auto controls = tab ? tab.Get(&ITab::GetControls) : nullptr;
    return controls ? controls.Get(&IControls::Add, kind).As<Control>() : nullptr;
}

template <class Control>
void SetWidth(const ComPtr<Control>& control, long width)
{
    // The default width of -1 is a marker, not a size, and must not reach the host.
    if (width != cPropertyPanel::kDefaultWidth)
        control.Call(&Control::SetWidth, width);
}

} // namespace

ComPtr<ITabs> cPropertyPanel::GetTabs() const
{
    return m_manager ? m_manager.Get(&IPropertyManager::GetTabs) : nullptr;
}

ComPtr<ITab> cPropertyPanel::AddTab(int captionId) const
{
    const auto tabs = GetTabs();
    if (!tabs)
        return nullptr;
    auto tab = tabs.Get(&ITabs::Add, Bstr(ui::LoadText(captionId)));
    if (tab)
        tab.Call(&ITab::SetVisible, VARIANT_TRUE);
    return tab;
}

ComPtr<IComboBox> cPropertyPanel::AddComboBox(const ComPtr<ITab>& tab, long id, const std::vector<CString>& items,
                                              const CString& caption, long width) const
{
    auto comboBox = AddControl<IComboBox>(tab, kComboBoxKind);
    if (!comboBox)
        return nullptr;
    comboBox.Call(&IControl::SetId, id);
    SetWidth(comboBox, width);
    if (!caption.IsEmpty()) {
        comboBox.Call(&IControl::SetCaption, Bstr(caption));
        // Set again so that the requested width is the last thing applied, after the caption.
        SetWidth(comboBox, width);
    }
    AddItems(comboBox, items);
    return comboBox;
}

ComPtr<INumberField> cPropertyPanel::AddNumberEdit(const ComPtr<ITab>& tab, long id, const VARIANT& value,
                                                   const CString& caption, long width, bool readOnly, long step,
                                                   long kind) const
{
    auto field = AddControl<INumberField>(tab, kind);
    if (!field)
        return nullptr;
    field.Call(&IControl::SetId, id);
    field.Call(&IControl::SetValue, value);
    SetWidth(field, width);
    if (!caption.IsEmpty())
        field.Call(&IControl::SetCaption, Bstr(caption));
    // An automation boolean is -1 for true, not 1, so the bool is translated by hand.
    field.Call(&INumberField::SetReadOnly, readOnly ? VARIANT_TRUE : VARIANT_FALSE);
    field.Call(&INumberField::SetStep, step);
    return field;
}

// Appends to what the list already holds. A refill must clear the list first, as OnMarkChanged
// does, or the entries appear twice.
void cPropertyPanel::AddItems(const ComPtr<IComboBox>& comboBox, const std::vector<CString>& items)
{
    for (const CString& item : items)
        comboBox.Call(&IComboBox::AddItem, ComVariant(item.GetView()));
}
