#pragma once

#include "platform/vardel/automation/api5_root.h"

/// The host's two automation objects, each fetched at first use and then kept. Where the host has no automation, the
/// getters raise a ComError.
class cHostAutomation {
public:
    const Api5Root& GetRoot();
    const ComPtr<api7::IApplication>& GetHostApplication7();

private:
    void LoadHostAutomation();

    Api5Root m_root;
    ComPtr<api7::IApplication> m_application;
};
