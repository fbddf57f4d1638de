/*
 * Shows an integer row as a check box. Drawing records where the box lies, and clicks are tested
 * against that rectangle, so a row not yet drawn cannot be toggled by mouse. User changes go
 * through Toggle, which also notifies the list; SetValue alone does not.
 */
#include "objdialog/grid/check_box.h"

#include "objmodel/values/com_variant.h"
#include "platform/proplist/prop_list.h"

cCheckBox::cCheckBox(CString name, bool checked) : cProp(std::move(name), ToPropertyValue(checked ? 1 : 0)) {}

bool cCheckBox::IsChecked() const
{
    return GetValue().intVal == 1;
}

void cCheckBox::SetValue(const _variant_t& value)
{
    cProp::SetValue(ToPropertyValue(ComVariantToInt(value)));
}

void cCheckBox::OnDrawValue(const CDC& dc, const RECT& rect)
{
    m_box = rect;
    ::InflateRect(&m_box, 0, -1);
    // Centres a square in the cell: 100 wide and 22 high leaves a height of 20, so the box starts
    // 40 from the left.
    m_box.left += (Width(m_box) - Height(m_box)) / 2;
    m_box.right = m_box.left + Height(m_box);
    CPropList::DrawCheckBox(dc, m_box, IsChecked(), IsEnabled());
}

std::unique_ptr<CEdit> cCheckBox::CreateInPlaceEdit(const RECT& rect)
{
    auto editor = cProp::CreateInPlaceEdit(rect);
    if (editor)
        editor->ShowWindow(SW_HIDE);
    return editor;
}

bool cCheckBox::OnClickValue(UINT message, POINT point)
{
    if (message == WM_LBUTTONDOWN && IsOnActiveBox(point))
        Toggle();
    GetList()->EndEditItem();
    GetList()->InvalidateRect(m_box, /*erase=*/false);
    return true;
}

bool cCheckBox::OnDblClk(POINT point)
{
    // The second press of a quick pair arrives as a double click and must toggle as well.
    return IsOnActiveBox(point) ? OnClickValue(WM_LBUTTONDOWN, point) : cProp::OnDblClk(point);
}

bool cCheckBox::OnSpaceKey()
{
    if (IsEnabled())
        Toggle();
    return true;
}

bool cCheckBox::IsOnActiveBox(POINT point) const
{
    return IsEnabled() && ::PtInRect(&m_box, point);
}

void cCheckBox::Toggle()
{
    cProp::SetValue(ToPropertyValue(GetValue().intVal == 0 ? 1 : 0));
    GetList()->OnPropertyChanged(*this);
}
