/*
 * Keeps the listeners for one set of events and calls them through Invoke. Advise hands out a
 * cookie that Unadvise takes back, and Fire goes through the listeners in cookie order.
 */
#include "standin/host/automation/connection_point.h"

namespace standin {

bool ConnectionPoint::Fire(DISPID event, ComVariant argument)
{
    // One failure makes the result false, but the remaining listeners are still called. The copied
    // map also holds references, so a listener that leaves stays alive until the round ends.
    bool heard = true;
    // A listener may leave while it is called.
    for (const auto& [cookie, listener] : std::map(m_listeners)) {
        DISPPARAMS parameters{&argument, nullptr, 1, 0};
        ComVariant answer;
        heard &= SUCCEEDED(listener->Invoke(event, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters, &answer,
                                            nullptr, nullptr));
    }
    return heard;
}

HRESULT ConnectionPoint::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    // Detach leaves the new reference with the caller; it counts on the container.
    const bool known = iid == IID_IUnknown || iid == IID_IConnectionPoint;
    *object = ComPtr<IConnectionPoint>(known ? this : nullptr).Detach();
    return known ? S_OK : E_NOINTERFACE;
}

HRESULT ConnectionPoint::GetConnectionInterface(IID* iid)
{
    return ComCall("IConnectionPoint::GetConnectionInterface", [&] { Required(iid) = m_events; });
}

HRESULT ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container)
{
    return ComCall("IConnectionPoint::GetConnectionPointContainer", container, [&] { return ComPtr(&m_container); });
}

HRESULT ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie)
{
    return ComCall("IConnectionPoint::Advise", cookie, [&] {
        const auto listener = ComPtr(sink).As<IDispatch>(m_events);
        Require(static_cast<bool>(listener), "the sink does not have the interface of the events");
        // Cookies start at 1 and are not reused after Unadvise.
        m_listeners[++m_lastCookie] = listener;
        return m_lastCookie;
    });
}

HRESULT ConnectionPoint::Unadvise(DWORD cookie)
{
    return ComCall("IConnectionPoint::Unadvise", [&] { Require(m_listeners.erase(cookie) == 1, "no such cookie"); });
}

} // namespace standin
