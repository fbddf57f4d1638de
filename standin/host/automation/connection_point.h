#pragma once

#include <ocidl.h>

#include <map>

#include "standin/host/automation/com_object.h"

namespace standin {

/// The connection point of one dispatch interface of events.
class ConnectionPoint final : public IConnectionPoint {
public:
    /// It is a member of its container, whose life it shares.
    ConnectionPoint(IConnectionPointContainer& container, const IID& events) : m_container(container), m_events(events)
    {
    }

    /// Calls every listener; false when one answers with an error.
    bool Fire(DISPID event, ComVariant argument);

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return m_container.AddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return m_container.Release(); }

    HRESULT STDMETHODCALLTYPE GetConnectionInterface(IID* iid) override;
    HRESULT STDMETHODCALLTYPE GetConnectionPointContainer(IConnectionPointContainer** container) override;
    HRESULT STDMETHODCALLTYPE Advise(IUnknown* sink, DWORD* cookie) override;
    HRESULT STDMETHODCALLTYPE Unadvise(DWORD cookie) override;
    HRESULT STDMETHODCALLTYPE EnumConnections(IEnumConnections**) override { return E_NOTIMPL; }

private:
    IConnectionPointContainer& m_container;
    IID m_events;
    std::map<DWORD, ComPtr<IDispatch>> m_listeners;
    DWORD m_lastCookie = 0;
};

} // namespace standin
