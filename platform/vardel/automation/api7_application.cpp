#include "platform/vardel/automation/api7_application.h"

#include "platform/vardel/automation/host_factory.h"

namespace api7 {

ComPtr<IApplication> LoadApplication()
{
    return CallHostFactory(L"vapi7.dll", "CreateVardelApplication").As<IApplication>();
}

bool IsActiveDocumentLocked(const ComPtr<IApplication>& application)
{
    const auto document = application.Get(&IApplication::GetActiveDocument).As<IDocument>().As<IDocument2D>();
    return document && document.Get(&IDocument2D::IsLocked) != VARIANT_FALSE;
}

QuietScope::QuietScope(IApplication* application) : m_application(application)
{
    if (m_application)
        m_application.Call(&IApplication::SetQuiet, 1);
}

QuietScope::~QuietScope()
{
    if (m_application)
        m_application->SetQuiet(0);
}

} // namespace api7
