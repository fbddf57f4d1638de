#pragma once

#include "platform/framework/ui/window_ref.h"

#include <functional>
#include <vector>

/// A window whose messages come to an object. The object either creates the window (and destroys it with itself),
/// subclasses an existing one, or is merely attached to a foreign one (and then gets no messages).
///
/// An exception that leaves a handler is shown to the user and goes no further.
/// A destructor cannot reach a derived class, so a class that needs its OnDestroy calls DestroyWindow in its own.
class CWnd : public WindowRef {
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    virtual ~CWnd();

    /// The object of this library that handles the window's messages, if any.
    static CWnd* FromHandle(HWND window);

    void Attach(HWND window);
    HWND Detach();
    bool SubclassDlgItem(int id, const WindowRef& parent);
    bool CreateChild(const wchar_t* className, DWORD style, const RECT& rect, const WindowRef& parent, int id,
                     DWORD exStyle = 0);
    void DestroyWindow();

    /// Sees each queued message for this window or a descendant before it is dispatched; true swallows it.
    virtual bool PreTranslateMessage(MSG& message);

protected:
    /// Sees every message. True: it is handled and `result` is the answer. False: the window's default follows.
    virtual bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    /// WM_COMMAND; runs the handler of the message map, if there is one.
    virtual bool OnCommand(WPARAM wParam, LPARAM lParam);
    /// True when it has painted (through a CPaintDC).
    virtual bool OnPaint() { return false; }

    // The window's default handling follows each of these.
    virtual void OnDestroy() {}
    virtual void OnShowWindow(bool /*show*/) {}
    virtual void OnLButtonDown(UINT /*flags*/, POINT /*point*/) {}
    virtual void OnHelpInfo() {}

    // The message map, filled by the constructor: MapCommand(kAddButton, &cMyDialog::OnAdd).
    template <class Self>
    void MapCommand(int id, void (Self::*handler)())
    {
        MapControl(id, BN_CLICKED, handler);
    }
    template <class Self>
    void MapControl(int id, UINT code, void (Self::*handler)())
    {
        m_map.push_back({WM_COMMAND, id, code, [this, handler](LPARAM) { (static_cast<Self*>(this)->*handler)(); }});
    }
    /// `Record` is NMHDR or the record of that notification, such as NMTREEVIEWW. The result is always 0.
    template <class Self, class Record>
    void MapNotify(int id, UINT code, void (Self::*handler)(const Record&))
    {
        m_map.push_back({WM_NOTIFY, id, code, [this, handler](LPARAM record) {
                             (static_cast<Self*>(this)->*handler)(*reinterpret_cast<const Record*>(record));
                         }});
    }

    /// Starts receiving the messages of `window`; an `owned` one is destroyed with this object.
    bool Subclass(HWND window, bool owned);

private:
    struct MapEntry {
        UINT message;
        int id;
        UINT code;
        std::function<void(LPARAM)> handler;
    };

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR object);
    bool RunMappedHandler(UINT message, int id, UINT code, LPARAM lParam);
    bool OnNotify(LPARAM lParam);

    std::vector<MapEntry> m_map;
    bool m_subclassed = false;
    bool m_owned = false;
};
