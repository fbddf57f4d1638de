#pragma once

#include "objmodel/placed/environment.h"
#include "platform/framework/ui/win_app.h"
#include "platform/framework/ui/wnd.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ulm {

/// What every entry point of the library shares: the start-up step, the checks before a command, and what outlives a
/// call.
class cCommonApp : public CWinApp, public cObjectEnvironment {
public:
    explicit cCommonApp(const wchar_t* name) : CWinApp(name) {}
    ~cCommonApp() override;

    /// Connects to the host, finds the folders and reads the list of bases. Does nothing once it has succeeded.
    virtual bool Startup();
    /// The checks before every command; when they fail the user has been told.
    virtual bool RunCommand(unsigned command);

    /// The parent of the library's dialogs.
    CWnd* GetHostWindow() { return &m_hostWindow; }

    double GetScale() const override { return m_scale; }
    /// Objects are drawn for the scale of the view that is current now.
    void StoreViewScale();

    api7::IApplication* GetHostApplication() const override;

    const cColorProperties* GetColorProperties() const override { return m_colours ? &*m_colours : nullptr; }
    void SetColorProperties(const cColorProperties& colours) { m_colours = colours; }

    /// Keeps an export's reply, in place of the one before, and gives its address.
    void* KeepReply(std::vector<std::uint8_t> reply);

private:
    double m_scale = 1.0;
    CWnd m_hostWindow;
    std::vector<std::uint8_t> m_reply;
    std::optional<cColorProperties> m_colours;
};

} // namespace ulm
