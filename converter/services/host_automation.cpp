/*
 * Loads the automation root on demand and takes the application object from it, so asking for the
 * application first also loads the root.
 */
#include "converter/services/host_automation.h"

void cHostAutomation::LoadHostAutomation()
{
    m_root = Api5Root::Load().Queried();
}

const Api5Root& cHostAutomation::GetRoot()
{
    if (!m_root)
        LoadHostAutomation();
    // Nothing is kept after a failed load, so the next call tries again.
    if (!m_root)
        throw ComError(E_POINTER);
    return m_root;
}

const ComPtr<api7::IApplication>& cHostAutomation::GetHostApplication7()
{
    if (!m_application)
        m_application = GetRoot().GetApplication7();
    return m_application;
}
