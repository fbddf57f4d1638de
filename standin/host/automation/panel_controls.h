/// The controls of the property panel.
#pragma once

#include "platform/vardel/automation/api7_panel.h"
#include "standin/host/steering_automation.h"

namespace standin {

/// The user's side of a control.
class PanelControl {
public:
    virtual PanelField Show() const = 0;
    /// False when the control does not take that text.
    virtual bool Type(const std::wstring& text) = 0;
    virtual long Order() const = 0;

    /// The control must be one of MakeControl.
    static PanelControl& Of(const ComPtr<api7::IControl>& control)
    {
        return dynamic_cast<PanelControl&>(*control.Raw());
    }

protected:
    ~PanelControl() = default;
};

/// Null for a kind that the panel does not have.
ComPtr<api7::IControl> MakeControl(long kind);

} // namespace standin
