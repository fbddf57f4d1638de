/*
 * Receives the events of a COM source and turns them into calls of the manager's own handlers. The
 * constructor registers an XHandler at the source's connection point; the host then calls its
 * Invoke, which hands the event to Dispatch, and Dispatch unpacks the arguments through
 * EventArguments. An error raised on the way becomes the HRESULT that the host gets. The
 * destructor silences the handler and ends the registration with the cookie from Connect.
 */
#include "shell/level/event_manager.h"

#include "platform/vardel/automation/api7_panel.h"
#include "platform/vardel/automation/reference_count.h"

namespace {

/// The arguments of an event, counted from the first; automation passes them last to first.
class EventArguments {
public:
    explicit EventArguments(const DISPPARAMS& parameters) : m_parameters(parameters) {}

    // A number goes through ComVariant's conversion, while the accessors below demand the exact
    // type because they read a member of the union directly.
    long Long(UINT index) const { return ComVariant(At(index)).AsLong(); }
    IDispatch* Object(UINT index) const { return Typed(index, VT_DISPATCH).pdispVal; }
    long* LongReference(UINT index) const { return Typed(index, VT_I4 | VT_BYREF).plVal; }
    VARIANT_BOOL* BoolReference(UINT index) const { return Typed(index, VT_BOOL | VT_BYREF).pboolVal; }

private:
    const VARIANT& At(UINT index) const
    {
        if (index >= m_parameters.cArgs)
            throw ComError(DISP_E_BADPARAMCOUNT);
        // With three arguments, index 0 reads rgvarg[2] and index 2 reads rgvarg[0]. The check
        // above keeps the unsigned subtraction from wrapping.
        return m_parameters.rgvarg[m_parameters.cArgs - 1 - index];
    }

    const VARIANT& Typed(UINT index, VARTYPE type) const
    {
        const VARIANT& argument = At(index);
        // A null reference is refused like a wrong type, so Dispatch may dereference what it gets.
        if (argument.vt != type || (type & VT_BYREF && !argument.byref))
            throw ComError(DISP_E_TYPEMISMATCH);
        return argument;
    }

    // Only a reference is held, so an EventArguments must not outlive the call that brought the
    // parameters.
    const DISPPARAMS& m_parameters;
};

} // namespace

/// The object that the host calls. Its owner lives on a command's stack and the host may hold on to a reference for
/// longer, so it has a life of its own and falls silent when the owner goes.
class cEventManager::XHandler final : public IDispatch {
public:
    XHandler(cEventManager& owner, const IID& eventIid) : m_owner(&owner), m_eventIid(eventIid) {}

    void ForgetOwner() { m_owner = nullptr; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        // The event interface is answered with the same pointer, since a source may ask its sink
        // for that interface and its events arrive through Invoke.
        if (iid != IID_IUnknown && iid != IID_IDispatch && iid != m_eventIid)
            return E_NOINTERFACE;
        AddRef();
        *object = this;
        return S_OK;
    }

    ULONG STDMETHODCALLTYPE AddRef() override { return m_references.AddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return m_references.Release(this); }

    // A count of 0 says that there is no type information, in keeping with the two methods below.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        if (!count)
            return E_POINTER;
        *count = 0;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }

    HRESULT STDMETHODCALLTYPE Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT* result,
                                     EXCEPINFO*, UINT*) override
    {
        // No C++ exception may cross the COM boundary into the host, so every one ends here as an
        // HRESULT.
        try {
            // Without an owner the answer is TRUE, the same as for an unknown event. Null
            // parameters count as an empty list: events 5 and 6 still work, and those that read
            // arguments fail with DISP_E_BADPARAMCOUNT.
            const BOOL answer = m_owner ? m_owner->Dispatch(event, parameters ? *parameters : DISPPARAMS{}) : TRUE;
            if (result) {
                result->vt = VT_BOOL;
                result->boolVal = answer ? 1 : 0;
            }
            return S_OK;
        } catch (const ComError& error) {
            return error.Result();
        } catch (...) {
            return E_FAIL;
        }
    }

private:
    // Not owned, and null once the owner is gone.
    cEventManager* m_owner;
    IID m_eventIid;
    cReferenceCount m_references;
};

cEventManager::cEventManager(IUnknown* source, const IID& eventIid)
    : m_handler(new XHandler(*this, eventIid)), m_source(source), m_eventIid(eventIid)
{
    // Without a source the manager stays unconnected, and the destructor has no registration to
    // end.
    if (m_source)
        Connect();
}

cEventManager::~cEventManager()
{
    // The order matters: an event that arrives during Unadvise must no longer reach an owner that
    // is being destroyed, whose derived part is already gone.
    m_handler->ForgetOwner();
    if (m_connectionPoint)
        m_connectionPoint->Unadvise(m_cookie);
}

void cEventManager::Connect()
{
    ComPtr<IConnectionPointContainer> container;
    ComPtr<IConnectionPoint> point;
    // Each step needs the one before it. The connection point is kept only when Advise succeeds,
    // so a set m_connectionPoint means that m_cookie is valid for Unadvise.
    if (SUCCEEDED(m_source->QueryInterface(IID_IConnectionPointContainer, container.PutVoid())) &&
        SUCCEEDED(container->FindConnectionPoint(m_eventIid, point.Put())) &&
        SUCCEEDED(point->Advise(m_handler.Raw(), &m_cookie)))
        m_connectionPoint = point;
}

BOOL cEventManager::Dispatch(DISPID event, const DISPPARAMS& parameters)
{
    const EventArguments arguments(parameters);
    switch (event) {
    case api7::kButtonClickEvent:
        return OnButtonClick(arguments.Long(0));
    case api7::kControlChangedEvent:
        return OnControlChanged(arguments.Object(0));
    case 3:
        return OnEvent3(arguments.Object(0), arguments.Long(1));
    case 4: {
        // The host's boolean is two bytes wide, a BOOL four.
        VARIANT_BOOL* const hostFlag = arguments.BoolReference(2);
        BOOL flag = *hostFlag != VARIANT_FALSE;
        // The handler works on the local copy, and the host's flag is written only after it
        // returns; if it throws, the host's value stays as it was.
        const BOOL answer = OnEvent4(arguments.Long(0), arguments.LongReference(1), &flag);
        *hostFlag = flag ? VARIANT_TRUE : VARIANT_FALSE;
        return answer;
    }
    case 5:
        return OnEvent5();
    case 6:
        return OnEvent6();
    case 7:
        return OnEvent7(arguments.Long(0));
    default:
        return TRUE;
    }
}
