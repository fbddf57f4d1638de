#pragma once

#include "platform/vardel/automation/com_ptr.h"
#include "platform/vardel/automation/unused_slots.h"

namespace api7 {

/// The kinds of control that IControls::Add makes.
constexpr long kRealFieldKind = 3;
constexpr long kComboBoxKind = 7;

/// The layout in which the panel belongs to the running point request.
constexpr long kRequestLayout = 3;

/// The panel's button that confirms a page.
constexpr long kConfirmButton = 1;

/// The dispatch interface through which the property manager reports what the user does.
constexpr IID kPanelEventsIid = MakeIid("5A89C538-E0DD-4C21-B3D1-3BF65EEB8C3E");
constexpr DISPID kButtonClickEvent = 1;
constexpr DISPID kControlChangedEvent = 2;

struct IControl : IDispatch {
    static constexpr IID kIid = MakeIid("E35F8FF8-03C6-460C-A2F1-294A3A29A029");

    VARDEL_UNUSED_SLOTS(7, 8, 9, 10, 11, 12)
    virtual HRESULT STDMETHODCALLTYPE SetCaption(BSTR caption) = 0;
    VARDEL_UNUSED_SLOTS(14, 15)
    virtual HRESULT STDMETHODCALLTYPE SetId(long id) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetId(long* id) = 0;
    /// Whether the value counts as one that the user entered.
    virtual HRESULT STDMETHODCALLTYPE SetEntered(VARIANT_BOOL entered) = 0;
    VARDEL_UNUSED_SLOTS(19)
    virtual HRESULT STDMETHODCALLTYPE SetValue(VARIANT value) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetValue(VARIANT* value) = 0;
    VARDEL_UNUSED_SLOTS(22, 23)
    virtual HRESULT STDMETHODCALLTYPE SetHint(BSTR hint) = 0;
    VARDEL_UNUSED_SLOTS(25)
    virtual HRESULT STDMETHODCALLTYPE SetTip(BSTR tip) = 0;
};

struct INumberField : IControl {
    static constexpr IID kIid = MakeIid("1D238C4C-AAD7-4374-B372-013CF7FCEDB4");

    VARDEL_UNUSED_SLOTS(27, 28, 29)
    virtual HRESULT STDMETHODCALLTYPE SetRange(VARIANT minimum, VARIANT maximum) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetReadOnly(VARIANT_BOOL readOnly) = 0;
    VARDEL_UNUSED_SLOTS(32)
    virtual HRESULT STDMETHODCALLTYPE SetStep(long step) = 0;
    VARDEL_UNUSED_SLOTS(34, 35, 36)
    virtual HRESULT STDMETHODCALLTYPE SetWidth(long width) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetWidth(long* width) = 0;
};

struct IComboBox : IControl {
    static constexpr IID kIid = MakeIid("8F53E9D5-07AD-412E-8C2A-509BC633C4FF");

    VARDEL_UNUSED_SLOTS(27, 28, 29, 30, 31, 32, 33, 34, 35, 36)
    virtual HRESULT STDMETHODCALLTYPE SetWidth(long width) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetWidth(long* width) = 0;
    virtual HRESULT STDMETHODCALLTYPE ClearItems() = 0;
    virtual HRESULT STDMETHODCALLTYPE AddItem(VARIANT item) = 0;
};

/// Answered by every control: its place in the order in which the user fills the page.
struct IControlOrder : IDispatch {
    static constexpr IID kIid = MakeIid("7D2A79FF-EC54-4480-B9F3-46F75293B558");

    virtual HRESULT STDMETHODCALLTYPE SetOrder(long order) = 0;
};

struct IControls : IDispatch {
    static constexpr IID kIid = MakeIid("548241BA-FDA8-4633-981E-94552BE38D6B");

    VARDEL_UNUSED_SLOTS(7, 8, 9, 10, 11, 12, 13)
    /// Null for a kind that the host does not have.
    virtual HRESULT STDMETHODCALLTYPE Add(long kind, IControl** control) = 0;
};

struct ITab : IDispatch {
    static constexpr IID kIid = MakeIid("45DE8E5B-BC2B-4584-8BA7-D3014D3A2397");

    VARDEL_UNUSED_SLOTS(7, 8, 9, 10)
    virtual HRESULT STDMETHODCALLTYPE SetVisible(VARIANT_BOOL visible) = 0;
    VARDEL_UNUSED_SLOTS(12)
    virtual HRESULT STDMETHODCALLTYPE SetText(BSTR text) = 0;
    VARDEL_UNUSED_SLOTS(14, 15, 16)
    virtual HRESULT STDMETHODCALLTYPE GetControls(IControls** controls) = 0;
};

struct ITabs : IDispatch {
    static constexpr IID kIid = MakeIid("5BA6324E-E555-490F-A0E2-68D3C6C88D92");

    VARDEL_UNUSED_SLOTS(7, 8, 9, 10, 11, 12, 13)
    virtual HRESULT STDMETHODCALLTYPE Add(BSTR caption, ITab** tab) = 0;
    VARDEL_UNUSED_SLOTS(15, 16)
    /// The tab that the host itself puts on the panel.
    virtual HRESULT STDMETHODCALLTYPE GetSystemTab(ITab** tab) = 0;
};

/// The docked panel of tabs and controls. It is a connection-point container for kPanelEventsIid.
struct IPropertyManager : IDispatch {
    static constexpr IID kIid = MakeIid("CB5FDBC8-4DAE-4C4B-87D5-6FD1F2705C38");

    VARDEL_UNUSED_SLOTS(7, 8, 9, 10, 11, 12)
    virtual HRESULT STDMETHODCALLTYPE GetTabs(ITabs** tabs) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetLayout(long layout) = 0;
};

} // namespace api7
