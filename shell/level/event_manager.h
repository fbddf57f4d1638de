#pragma once

#include "platform/vardel/automation/com_ptr.h"

#include <ocidl.h>

/// Listens to the events of a host object for as long as it lives, and turns them into virtual calls. A source
/// that cannot be connected to is no error: no event arrives.
class cEventManager {
public:
    cEventManager(IUnknown* source, const IID& eventIid);
    virtual ~cEventManager();
    cEventManager(const cEventManager&) = delete;
    cEventManager& operator=(const cEventManager&) = delete;

protected:
    virtual BOOL OnButtonClick(long /*button*/) { return TRUE; }
    virtual BOOL OnControlChanged(IDispatch* /*control*/) { return TRUE; }
    virtual BOOL OnEvent3(IDispatch* /*control*/, long) { return TRUE; }
    virtual BOOL OnEvent4(long, long*, BOOL*) { return TRUE; }
    virtual BOOL OnEvent5() { return TRUE; }
    virtual BOOL OnEvent6() { return TRUE; }
    virtual BOOL OnEvent7(long) { return TRUE; }

private:
    class XHandler;

    void Connect();
    BOOL Dispatch(DISPID event, const DISPPARAMS& parameters);

    ComPtr<XHandler> m_handler;
    ComPtr<IUnknown> m_source;
    IID m_eventIid;
    DWORD m_cookie = 0;
    ComPtr<IConnectionPoint> m_connectionPoint;
};
