#pragma once

#include "platform/proplist/prop_item.h"

#include <optional>

/// A two-column list of named values, in collapsible groups, edited in place.
///
/// Keys: the arrows, Home, End, Page Up and Page Down move; Left and Right fold a group; F2 or typing edits, Enter
/// commits and Escape abandons; F4 or Alt+Down presses the row's button; Tab commits and leaves the list.
/// The window's text is the selected row as "name<Tab>value", which is what a screen reader announces.
class CPropList : public CWnd {
public:
    static constexpr const wchar_t* kClassName = L"PlotixPropList";

    CPropList();
    ~CPropList() override;

    /// `style` adds to WS_CHILD: WS_VISIBLE, WS_BORDER, WS_TABSTOP. The list takes its parent's font.
    bool Create(DWORD style, const RECT& rect, const WindowRef& parent, int id = -1);

    void EnableHeaderCtrl(bool enable, const CString& nameTitle, const CString& valueTitle);
    /// Draws the names of the rows whose value differs from its original in bold.
    void MarkModifiedProperties(bool mark);
    /// Draws groups as shaded bands joined by a shaded margin.
    void SetShadedLook(bool shaded);

    CPropItem& AddProperty(std::unique_ptr<CPropItem> item);
    void RemoveAll();
    /// The top-level rows.
    int GetPropertyCount() const { return static_cast<int>(m_items.size()); }
    CPropItem* GetProperty(int index) const { return m_items.at(index).get(); }

    CPropItem* GetCurSel() const { return m_selected; }
    void SetCurSel(CPropItem* item);
    /// The value's cell in client coordinates; empty for a row in a folded group.
    RECT GetValueRect(const CPropItem& item) const;

    /// Closes the in-place editor. False when its text was refused; the value then stays as it was.
    bool EndEditItem(bool commit = true);

    /// The user has changed a value.
    virtual void OnPropertyChanged(CPropItem& item);

    bool PreTranslateMessage(MSG& message) override;

    /// Draws a check box as the list's rows show it.
    static void DrawCheckBox(const CDC& dc, const RECT& box, bool checked, bool enabled);

protected:
    bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    bool OnPaint() override;

private:
    friend class CPropItem;

    std::vector<std::unique_ptr<CPropItem>> m_items;
    CPropItem* m_selected = nullptr;
};
