/*
 * Runs an event manager against a hand-made COM source and checks both directions of the
 * connection. Constructing a Listener makes it find the source's connection point and advise its
 * sink; Fire then calls that sink as a host would and returns the handler's answer or the error.
 * The sink is set in Advise, so a Listener must be constructed before the first Fire. Source lives
 * on the test's stack and outlasts the listener, which lets the tests look at the cookie and the
 * reference count afterwards.
 */
#include "shell/level/event_manager.h"

#include "platform/vardel/automation/api7_panel.h"

#include <gtest/gtest.h>

namespace {

/// A source of events that, as a host may, holds on to the sink after the connection has ended.
struct Source final : IConnectionPointContainer, IConnectionPoint {
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        const bool known = hasEvents && iid == IID_IConnectionPointContainer;
        *object = ComPtr<IConnectionPointContainer>(known ? this : nullptr).Detach();
        return known ? S_OK : E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    // Only counts. Nothing is deleted at zero, because the object belongs to the test's stack
    // frame.
    ULONG STDMETHODCALLTYPE Release() override { return --references; }

    HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID, IConnectionPoint** point) override
    {
        *point = ComPtr<IConnectionPoint>(this).Detach();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Advise(IUnknown* newSink, DWORD* cookie) override
    {
        // Sink and cookie are handed over even when adviseResult is a failure, so a test can tell
        // whether the manager wrongly ends a connection that was refused.
        sink = ComPtr(newSink).As<IDispatch>(api7::kPanelEventsIid);
        *cookie = 77;
        return adviseResult;
    }
    HRESULT STDMETHODCALLTYPE Unadvise(DWORD cookie) override
    {
        endedCookie = cookie;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetConnectionInterface(IID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetConnectionPointContainer(IConnectionPointContainer**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumConnections(IEnumConnections**) override { return E_NOTIMPL; }

    /// The sink's answer, or its error. The arguments come last to first.
    long Fire(DISPID event, std::vector<ComVariant> arguments = {}) const
    {
        DISPPARAMS parameters{arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0};
        ComVariant answer;
        const HRESULT result =
            sink->Invoke(event, IID_NULL, 0, DISPATCH_METHOD, &parameters, &answer, nullptr, nullptr);
        // The raw boolVal comes back, so a handler's TRUE is seen as 1 and not as VARIANT_TRUE,
        // which is -1. An answer of another type becomes an error and can't pass for 0 or 1.
        return FAILED(result) ? result : answer.vt == VT_BOOL ? answer.boolVal : E_UNEXPECTED;
    }

    bool hasEvents = true;
    HRESULT adviseResult = S_OK;
    ULONG references = 0;
    DWORD endedCookie = 0;
    ComPtr<IDispatch> sink;
};

struct Listener : cEventManager {
    explicit Listener(Source& source) : cEventManager(static_cast<IConnectionPoint*>(&source), api7::kPanelEventsIid) {}

    BOOL OnButtonClick(long button) override { return button == 5; }
    BOOL OnEvent4(long addend, long* sum, BOOL* flag) override
    {
        *sum += addend;
        *flag = !*flag;
        return FALSE;
    }
    BOOL OnEvent6() override { throw std::bad_alloc(); }
};

TEST(EventManager, TurnsEventsIntoCallsAndKeepsErrorsFromTheHost)
{
    Source source;
    const Listener listener(source);

    EXPECT_EQ(source.Fire(1, {5}), 1);
    EXPECT_EQ(source.Fire(1, {4}), 0);
    // Listener overrides no handler for 5, and 99 stands for an unknown event; both are answered
    // with 1.
    EXPECT_EQ(source.Fire(5), 1);
    EXPECT_EQ(source.Fire(99), 1);
    EXPECT_EQ(source.Fire(1), DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(source.Fire(2, {3}), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(source.Fire(6), E_FAIL);
    EXPECT_FALSE(source.sink.As<IConnectionPoint>());

    long sum = 40;
    // A VARIANT_BOOL has two bytes and a BOOL four. The 123 behind the flag would be overwritten
    // if the handler's BOOL were written straight through the pointer.
    VARIANT_BOOL flags[2] = {VARIANT_FALSE, 123};
    std::vector<ComVariant> arguments{{}, {}, 2};
    arguments[0].vt = VT_BOOL | VT_BYREF;
    arguments[0].pboolVal = flags;
    arguments[1].vt = VT_I4 | VT_BYREF;
    arguments[1].plVal = &sum;
    EXPECT_EQ(source.Fire(4, arguments), 0);
    EXPECT_EQ(sum, 42);
    EXPECT_EQ(flags[0], VARIANT_TRUE);
    EXPECT_EQ(flags[1], 123);
}

TEST(EventManager, EndsItsConnectionAndFallsSilent)
{
    Source source;
    {
        const Listener listener(source);
    }
    EXPECT_EQ(source.endedCookie, 77u);
    EXPECT_EQ(source.references, 0u);
    // The handler would answer 0 for button 4. The 1 shows that the sink, still held by the
    // source, no longer reaches the destroyed listener.
    EXPECT_EQ(source.Fire(1, {4}), 1);
}

TEST(EventManager, StaysUnconnectedWhenTheSourceRefuses)
{
    // With false the source offers no connection points at all; with true it is found but Advise
    // fails.
    for (const bool hasEvents : {false, true}) {
        Source source;
        source.hasEvents = hasEvents;
        source.adviseResult = E_FAIL;
        {
            const Listener listener(source);
            EXPECT_EQ(source.references, 1u);
        }
        EXPECT_EQ(source.endedCookie, 0u);
        EXPECT_EQ(source.references, 0u);
    }
}

} // namespace
