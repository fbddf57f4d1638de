#include "standin/host/automation/panel_controls.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "platform/framework/format.h"
#include "standin/host/automation/com_object.h"
#include "standin/host/model/text.h"

using namespace api7;

namespace standin {
namespace {

std::optional<double> ParseNumber(std::wstring_view text)
{
    std::string digits = ToUtf8(text.starts_with(L'+') ? text.substr(1) : text);
    std::ranges::replace(digits, ',', '.');
    double number = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return number;
}

/// What both kinds of control do alike.
template <class Kind>
class Control : public ComObject<Kind, IControlOrder>, public PanelControl {
public:
    long Order() const override { return m_order; }

    HRESULT STDMETHODCALLTYPE SetCaption(BSTR caption) override
    {
        return ComCall("IControl::SetCaption", [&] { m_field.caption = TextOf(caption); });
    }

    HRESULT STDMETHODCALLTYPE SetId(long id) override
    {
        return ComCall("IControl::SetId", [&] { m_field.id = id; });
    }

    HRESULT STDMETHODCALLTYPE GetId(long* id) override
    {
        return ComCall("IControl::GetId", id, [&] { return m_field.id; });
    }

    HRESULT STDMETHODCALLTYPE SetEntered(VARIANT_BOOL entered) override
    {
        return ComCall("IControl::SetEntered", [&] { m_field.entered = entered; });
    }

    HRESULT STDMETHODCALLTYPE SetHint(BSTR hint) override
    {
        return ComCall("IControl::SetHint", [&] { m_field.hint = TextOf(hint); });
    }

    HRESULT STDMETHODCALLTYPE SetTip(BSTR) override
    {
        return ComCall("IControl::SetTip", [] {});
    }

    HRESULT STDMETHODCALLTYPE SetWidth(long width) override
    {
        return ComCall("IControl::SetWidth", [&] {
            Require(width > 0, "not a width");
            m_field.width = width;
        });
    }

    HRESULT STDMETHODCALLTYPE GetWidth(long* width) override
    {
        return ComCall("IControl::GetWidth", width, [&] { return m_field.width; });
    }

    HRESULT STDMETHODCALLTYPE SetOrder(long order) override
    {
        return ComCall("IControlOrder::SetOrder", [&] { m_order = order; });
    }

protected:
    IID AlsoKnownAs() const override { return IControl::kIid; }

    PanelField m_field;

private:
    long m_order = 0;
};

class NumberField : public Control<INumberField> {
public:
    PanelField Show() const override
    {
        PanelField field = m_field;
        field.value = Format(L"%.3f", m_number).GetView();
        return field;
    }

    bool Type(const std::wstring& text) override
    {
        const auto number = ParseNumber(text);
        if (m_field.readOnly || !number || !(*number >= m_minimum && *number <= m_maximum))
            return false;
        m_number = *number;
        m_field.entered = true;
        return true;
    }

    HRESULT STDMETHODCALLTYPE SetValue(VARIANT value) override
    {
        return ComCall("IControl::SetValue", [&] { m_number = ComVariant(value).AsDouble(); });
    }

    HRESULT STDMETHODCALLTYPE GetValue(VARIANT* value) override
    {
        return ComCall("IControl::GetValue", value, [&] { return ComVariant(m_number); });
    }

    HRESULT STDMETHODCALLTYPE SetRange(VARIANT minimum, VARIANT maximum) override
    {
        return ComCall("INumberField::SetRange", [&] {
            m_minimum = ComVariant(minimum).AsDouble();
            m_maximum = ComVariant(maximum).AsDouble();
        });
    }

    HRESULT STDMETHODCALLTYPE SetReadOnly(VARIANT_BOOL readOnly) override
    {
        return ComCall("INumberField::SetReadOnly", [&] { m_field.readOnly = readOnly; });
    }

    HRESULT STDMETHODCALLTYPE SetStep(long) override
    {
        return ComCall("INumberField::SetStep", [] {});
    }

private:
    double m_number = 0.0;
    double m_minimum = std::numeric_limits<double>::lowest();
    double m_maximum = std::numeric_limits<double>::max();
};

class ComboBox : public Control<IComboBox> {
public:
    ComboBox() { m_field.isComboBox = true; }

    PanelField Show() const override { return m_field; }

    /// The list remembers what was typed.
    bool Type(const std::wstring& text) override
    {
        if (std::ranges::find(m_field.items, text) == m_field.items.end())
            m_field.items.push_back(text);
        m_field.value = text;
        m_field.entered = true;
        return true;
    }

    HRESULT STDMETHODCALLTYPE SetValue(VARIANT value) override
    {
        return ComCall("IControl::SetValue", [&] { m_field.value = TextOf(ComVariant(value).AsText()); });
    }

    HRESULT STDMETHODCALLTYPE GetValue(VARIANT* value) override
    {
        return ComCall("IControl::GetValue", value, [&] { return ComVariant(std::wstring_view(m_field.value)); });
    }

    HRESULT STDMETHODCALLTYPE ClearItems() override
    {
        return ComCall("IComboBox::ClearItems", [&] { m_field.items.clear(); });
    }

    HRESULT STDMETHODCALLTYPE AddItem(VARIANT item) override
    {
        return ComCall("IComboBox::AddItem", [&] { m_field.items.push_back(TextOf(ComVariant(item).AsText())); });
    }
};

} // namespace

ComPtr<IControl> MakeControl(long kind)
{
    if (kind == kRealFieldKind)
        return Make<NumberField>();
    if (kind == kComboBoxKind)
        return Make<ComboBox>();
    return nullptr;
}

} // namespace standin
