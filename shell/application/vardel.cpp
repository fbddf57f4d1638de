#include "shell/application/vardel.h"

namespace {

Api5Root& Root()
{
    static Api5Root root;
    return root;
}

} // namespace

namespace ulm {

cVardel::~cVardel()
{
    // Still held only when the process is ending. The host may be gone by then, so the reference is not given back.
    m_application.Detach();
}

cVardel& cVardel::Get()
{
    static cVardel vardel;
    return vardel;
}

bool cVardel::Connect()
{
    if (!m_application)
        m_application = api7::LoadApplication();
    return static_cast<bool>(m_application);
}

bool cVardel::Release()
{
    m_application.Reset();
    return true;
}

} // namespace ulm

bool ConnectApi5()
{
    if (!Root())
        Root() = Api5Root::Load();
    return static_cast<bool>(Root());
}

const Api5Root& GetApi5Root()
{
    return Root();
}
