#pragma once

#include "shell/level/event_manager.h"
#include "shell/level/property_panel.h"

#include <optional>

/// The page on which the designer gives the selected objects a new elevation mark, or an increment to their marks.
/// While the objects share a mark, each field follows what is typed into the other. Marks are in metres.
class cPropertyPanelNewLevelHz : public cPropertyPanel, public cEventManager {
public:
    /// `commonLevel` is the mark that all the objects share, when they do.
    cPropertyPanelNewLevelHz(const ComPtr<api7::IPropertyManager>& manager, std::optional<double> commonLevel);
    ~cPropertyPanelNewLevelHz() override;

    /// The page that is open; there is at most one.
    static const cPropertyPanelNewLevelHz* Current();

    /// Whether the designer confirmed the page.
    bool IsDone() const { return m_done; }
    std::optional<double> GetIncrement() const { return m_increment; }
    std::optional<double> GetNewMark() const { return m_newMark; }
    void ShowMark(std::optional<double> mark);

private:
    BOOL OnButtonClick(long button) override;
    BOOL OnControlChanged(IDispatch* control) override;

    void AddIncrementField(const ComPtr<api7::ITab>& tab);
    void AddMarkField(const ComPtr<api7::ITab>& tab);
    void OnIncrementChanged(double increment);
    void OnMarkChanged(const CString& typed);

    ComPtr<api7::INumberField> m_incrementField;
    ComPtr<api7::IComboBox> m_markField;
    std::optional<double> m_increment;
    std::optional<double> m_newMark;
    std::optional<double> m_commonLevel;
    bool m_done = false;
    std::vector<CString> m_presets;
};
