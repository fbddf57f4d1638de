#include "standin/host/automation/property_manager.h"

#include <algorithm>

#include "standin/host/automation/connection_point.h"
#include "standin/host/automation/panel_controls.h"
#include "standin/host/steering.h"

using namespace api7;

namespace standin {
namespace {

class Controls : public ComObject<IControls> {
public:
    HRESULT STDMETHODCALLTYPE Add(long kind, IControl** control) override
    {
        return ComCall("IControls::Add", control, [&] {
            auto added = MakeControl(kind);
            if (added)
                items.push_back(added);
            return added;
        });
    }

    std::vector<ComPtr<IControl>> items;
};

class Tab : public ComObject<ITab> {
public:
    Tab(std::wstring caption, bool visible) : m_caption(std::move(caption)), m_visible(visible) {}

    bool IsVisible() const { return m_visible; }

    PanelPage Show() const
    {
        auto controls = m_controls->items;
        std::ranges::stable_sort(controls, {}, [](const auto& control) { return PanelControl::Of(control).Order(); });
        PanelPage page{m_caption, m_text};
        for (const auto& control : controls)
            page.fields.push_back(PanelControl::Of(control).Show());
        return page;
    }

    ComPtr<IControl> FindControl(long id) const
    {
        for (const auto& control : m_controls->items)
            if (PanelControl::Of(control).Show().id == id)
                return control;
        return nullptr;
    }

    HRESULT STDMETHODCALLTYPE SetVisible(VARIANT_BOOL visible) override
    {
        return ComCall("ITab::SetVisible", [&] { m_visible = visible; });
    }

    HRESULT STDMETHODCALLTYPE SetText(BSTR text) override
    {
        return ComCall("ITab::SetText", [&] { m_text = TextOf(text); });
    }

    HRESULT STDMETHODCALLTYPE GetControls(IControls** controls) override
    {
        return ComCall("ITab::GetControls", controls, [&] { return m_controls; });
    }

private:
    std::wstring m_caption;
    std::wstring m_text;
    bool m_visible;
    ComPtr<Controls> m_controls = Make<Controls>();
};

class Tabs : public ComObject<ITabs> {
public:
    /// Null when all are hidden.
    const Tab* FirstVisible() const
    {
        const auto found = std::ranges::find_if(m_tabs, [](const auto& tab) { return tab->IsVisible(); });
        return found == m_tabs.end() ? nullptr : found->Raw();
    }

    HRESULT STDMETHODCALLTYPE Add(BSTR caption, ITab** tab) override
    {
        return ComCall("ITabs::Add", tab, [&] { return m_tabs.emplace_back(Make<Tab>(TextOf(caption), false)); });
    }

    HRESULT STDMETHODCALLTYPE GetSystemTab(ITab** tab) override
    {
        return ComCall("ITabs::GetSystemTab", tab, [&] { return m_tabs.front(); });
    }

private:
    std::vector<ComPtr<Tab>> m_tabs{Make<Tab>(L"Параметры", true)};
};

class PropertyManager : public ComObject<IPropertyManager, IConnectionPointContainer> {
public:
    /// Null unless the panel is laid out for a request.
    const Tab* ShownTab() const { return m_layout == kRequestLayout ? m_tabs->FirstVisible() : nullptr; }
    ConnectionPoint& Events() { return m_events; }

    HRESULT STDMETHODCALLTYPE GetTabs(ITabs** tabs) override
    {
        return ComCall("IPropertyManager::GetTabs", tabs, [&] { return m_tabs; });
    }

    HRESULT STDMETHODCALLTYPE SetLayout(long layout) override
    {
        return ComCall("IPropertyManager::SetLayout", [&] { m_layout = layout; });
    }

    HRESULT STDMETHODCALLTYPE EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }

    HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID iid, IConnectionPoint** point) override
    {
        return ComCall("IConnectionPointContainer::FindConnectionPoint", point, [&] {
            Require(iid == kPanelEventsIid, "no such events");
            return ComPtr(&m_events);
        });
    }

private:
    long m_layout = 0;
    ComPtr<Tabs> m_tabs = Make<Tabs>();
    ConnectionPoint m_events{*this, kPanelEventsIid};
};

/// The panel of the running request; null when none shows.
PropertyManager* ShownManager()
{
    const auto request = RunningRequest();
    auto* manager = request ? dynamic_cast<PropertyManager*>(request->panel) : nullptr;
    return manager && manager->ShownTab() ? manager : nullptr;
}

} // namespace

ComPtr<IPropertyManager> MakePropertyManager()
{
    return Make<PropertyManager>();
}

std::optional<PanelPage> ShownPanel()
{
    const PropertyManager* manager = ShownManager();
    return manager ? std::optional(manager->ShownTab()->Show()) : std::nullopt;
}

bool TypeIntoPanel(long fieldId, const std::wstring& text)
{
    PropertyManager* manager = ShownManager();
    const auto control = manager ? manager->ShownTab()->FindControl(fieldId) : nullptr;
    return control && PanelControl::Of(control).Type(text) &&
           manager->Events().Fire(kControlChangedEvent, control.Raw());
}

bool PressPanelButton(PanelButton button)
{
    PropertyManager* manager = ShownManager();
    return manager && manager->Events().Fire(kButtonClickEvent, static_cast<long>(button));
}

} // namespace standin
