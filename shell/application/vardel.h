/// The library's hold on the host's automation.
#pragma once

#include "platform/vardel/automation/api5_root.h"
#include "platform/vardel/automation/api7_application.h"

namespace ulm {

/// Holds the host's API-7 application for as long as the library is loaded.
class cVardel {
public:
    cVardel() = default;
    cVardel(const cVardel&) = delete;
    cVardel& operator=(const cVardel&) = delete;
    virtual ~cVardel();

    static cVardel& Get();

    /// Does nothing once it has succeeded. Raises ComError when the host's object fails to answer.
    bool Connect();
    /// Null before Connect.
    const ComPtr<api7::IApplication>& GetApplication() const { return m_application; }
    bool Release();

private:
    ComPtr<api7::IApplication> m_application;
};

} // namespace ulm

/// Attaches the API-5 root object, unless it is attached already.
bool ConnectApi5();
/// Unattached until ConnectApi5 has succeeded.
const Api5Root& GetApi5Root();
