/*
 * Holds a property row's value beside the original that it is compared with, and turns typed text
 * into a new value. On a commit, OnUpdateValue reads the editor, TextToVar parses by the type of
 * the present value and stores through SetValue, and then the list is notified. Rows form a tree
 * in which only the top ones know their list; the others reach it through their parents. A row
 * outside a list can be filled all the same, it just redraws nothing.
 */
#include "platform/proplist/prop_item.h"

#include "platform/framework/format.h"
#include "platform/proplist/prop_list.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace {

constexpr int kEditorId = 1;

/// The whole text, blanks around it aside, as a number.
template <class Number>
std::optional<Number> ParseNumber(std::wstring_view text)
{
    // Text of blanks only becomes empty here instead of throwing, and from_chars then refuses it.
    text.remove_prefix(std::min(text.find_first_not_of(L' '), text.size()));
    text = text.substr(0, text.find_last_not_of(L' ') + 1);
    // from_chars accepts a minus sign but no plus.
    if (text.starts_with(L'+'))
        text.remove_prefix(1);
    // The narrowing below would otherwise fold foreign characters into digits: U+0131 would become
    // 0x31, a "1".
    if (std::ranges::any_of(text, [](wchar_t c) { return c > 0x7F; }))
        return std::nullopt;

    const std::string digits(text.begin(), text.end());
    const char* const end = digits.data() + digits.size();
    Number number{};
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // The end test refuses "12abc", and the last one refuses "inf" and "nan", which from_chars
    // reads as doubles.
    if (error != std::errc() || stop != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

CPropItem::CPropItem(CString name, const _variant_t& value) : m_name(std::move(name)), m_value(value), m_original(value)
{
}

CPropItem::~CPropItem() = default;

std::unique_ptr<CPropItem> CPropItem::MakeGroup(CString name, DWORD_PTR data)
{
    auto group = std::make_unique<CPropItem>(std::move(name), _variant_t());
    group->m_group = true;
    group->m_data = data;
    return group;
}

void CPropItem::SetValue(const _variant_t& value)
{
    m_value = value;
    if (m_original.vt == VT_EMPTY)
        m_original = value;
    Redraw();
}

void CPropItem::ClearValue()
{
    // With the original emptied as well, the next SetValue fills both and the row counts as
    // unmodified.
    m_value.Clear();
    AcceptValue();
}

void CPropItem::AcceptValue()
{
    m_original = m_value;
    Redraw();
}

bool CPropItem::IsModified() const
{
    if (m_value.vt != m_original.vt)
        return true;
    // Doubles are compared as numbers because their text has six digits: 1.0000001 and 1.0000002
    // both read "1".
    return m_value.vt == VT_R8 ? m_value.dblVal != m_original.dblVal : ToText(m_value) != ToText(m_original);
}

CString CPropItem::ToText(const VARIANT& value)
{
    if (value.vt == VT_R8)
        return Format(L"%g", value.dblVal);
    _variant_t text;
    if (FAILED(::VariantChangeType(&text, const_cast<VARIANT*>(&value), 0, VT_BSTR)))
        return {};
    return text.bstrVal;
}

CString CPropItem::FormatProperty() const
{
    return ToText(m_value);
}

void CPropItem::Enable(bool enable)
{
    if (!enable && GetInPlaceEdit())
        GetList()->EndEditItem(/*commit=*/false);
    m_enabled = enable;
    Redraw();
}

void CPropItem::AddOption(const CString& option)
{
    if (std::find(m_options.begin(), m_options.end(), option) == m_options.end())
        m_options.push_back(option);
}

CPropItem& CPropItem::AddSubItem(std::unique_ptr<CPropItem> item)
{
    item->m_parent = this;
    m_subItems.push_back(std::move(item));
    // A group filled before it is added to a list skips this, and AddProperty then takes in its
    // rows at once.
    if (CPropList* list = GetList())
        list->RebuildRows();
    return *m_subItems.back();
}

CPropList* CPropItem::GetList() const
{
    return m_parent ? m_parent->GetList() : m_list;
}

CEdit* CPropItem::GetInPlaceEdit() const
{
    // A list has one editor, and it belongs to the selected row.
    const CPropList* list = GetList();
    return list && list->m_selected == this ? list->m_editor.get() : nullptr;
}

bool CPropItem::TextToVar(const CString& text)
{
    switch (m_value.vt) {
    case VT_R8: {
        const auto number = ParseNumber<double>(text);
        if (number)
            SetValue(_variant_t(*number));
        return number.has_value();
    }
    case VT_I4:
    case VT_INT: {
        const auto number = ParseNumber<int>(text);
        if (number) {
            // Copying keeps the type, and since intVal and lVal share storage, one assignment
            // serves both VT_I4 and VT_INT.
            _variant_t value = m_value;
            value.intVal = *number;
            SetValue(value);
        }
        return number.has_value();
    }
    case VT_EMPTY:
    case VT_BSTR:
        SetValue(_variant_t(text.GetString()));
        return true;
    default:
        return false;
    }
}

bool CPropItem::OnUpdateValue()
{
    const CEdit* editor = GetInPlaceEdit();
    if (!editor)
        return false;
    const CString text = editor->GetText();
    // Untouched text must not be parsed back: 1.23456789 is shown as 1.23457, and opening and
    // closing the editor would cut the stored value to that.
    if (text == FormatProperty())
        return true;
    if (!TextToVar(text))
        return false;
    GetList()->OnPropertyChanged(*this);
    return true;
}

void CPropItem::OnDrawValue(const CDC& dc, const RECT& rect)
{
    CPropList::DrawCellText(dc, rect, FormatProperty());
}

std::unique_ptr<CEdit> CPropItem::CreateInPlaceEdit(const RECT& rect)
{
    auto editor = std::make_unique<CEdit>();
    if (!editor->CreateChild(L"Edit", WS_VISIBLE | ES_AUTOHSCROLL, rect, *GetList(), kEditorId))
        return nullptr;
    return editor;
}

bool CPropItem::OnClickValue(UINT, POINT)
{
    return false;
}

bool CPropItem::OnDblClk(POINT)
{
    return false;
}

void CPropItem::OnClickButton()
{
    GetList()->ShowOptions(*this);
}

void CPropItem::Redraw() const
{
    if (CPropList* list = GetList())
        list->Refresh();
}
