#pragma once

#include "converter/services/host_automation.h"
#include "platform/framework/ui/win_app.h"

/// The converter's application object.
class CBaseportApp : public CWinApp {
public:
    static CBaseportApp& Get();

    bool InitInstance() override;
    int ExitInstance() override;

    cHostAutomation& GetHost() { return m_host; }

private:
    cHostAutomation m_host;
};
