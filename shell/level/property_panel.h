#pragma once

#include "platform/framework/text.h"
#include "platform/vardel/automation/api7_panel.h"

#include <vector>

/// Builds a page on the host's property manager. Each operation gives null where the host gives it no object, and
/// raises a ComError where a call of the host fails.
class cPropertyPanel {
public:
    /// The width that leaves a control as wide as the host makes it.
    static constexpr long kDefaultWidth = -1;

    explicit cPropertyPanel(ComPtr<api7::IPropertyManager> manager) : m_manager(std::move(manager)) {}

    /// A visible tab whose caption is that string of the library.
    ComPtr<api7::ITab> AddTab(int captionId) const;
    ComPtr<api7::IComboBox> AddComboBox(const ComPtr<api7::ITab>& tab, long id, const std::vector<CString>& items,
                                        const CString& caption, long width) const;
    ComPtr<api7::INumberField> AddNumberEdit(const ComPtr<api7::ITab>& tab, long id, const VARIANT& value,
                                             const CString& caption, long width, bool readOnly, long step,
                                             long kind) const;

protected:
    ComPtr<api7::ITabs> GetTabs() const;
    static void AddItems(const ComPtr<api7::IComboBox>& comboBox, const std::vector<CString>& items);

private:
    ComPtr<api7::IPropertyManager> m_manager;
};
