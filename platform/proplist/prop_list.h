#pragma once

#include "platform/proplist/prop_item.h"

/// A two-column list of named values, in collapsible groups, edited in place.
///
/// Keys: the arrows, Home, End, Page Up and Page Down move; Left and Right fold a group; F2 or typing edits, Enter
/// commits and Escape abandons; F4 or Alt+Down presses the row's button; Tab commits and leaves the list.
/// The window's text is the selected row as "name<Tab>value<Tab>position/count", for a screen reader to announce.
class CPropList : public CWnd {
public:
    static constexpr const wchar_t* kClassName = L"PlotixPropList";

    CPropList() = default;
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

    /// A row that is not folded away.
    struct Row {
        CPropItem* item;
        int depth;
    };

    // Layout and scrolling
    void RebuildRows();
    void AppendRows(CPropItem& item, int depth);
    void TakeFont(HFONT font);
    void ScrollTo(int topRow);
    void OnVScroll(int request);
    void OnMouseWheel(int delta);
    int IndexOf(const CPropItem* item) const;
    int RowCount() const { return static_cast<int>(m_rows.size()); }
    int RowsPerPage() const;
    int HeaderHeight() const { return m_showHeader ? m_rowHeight : 0; }
    int DividerX() const;
    RECT RowRect(int index) const;
    RECT ButtonRect(const CPropItem& item) const;
    CPropItem* ItemAt(POINT point) const;
    void Refresh();

    // Painting
    void PaintHeader(const CDC& dc) const;
    void PaintRow(const CDC& dc, int index) const;
    void PaintName(const CDC& dc, const CPropItem& item, const RECT& cell) const;
    void PaintButton(const CDC& dc, const CPropItem& item) const;
    static void DrawCellText(const CDC& dc, RECT cell, const CString& text);

    // Mouse and keyboard
    void OnMouseDown(UINT message, POINT point);
    void OnMouseUp(POINT point);
    bool OnKey(UINT key);
    void OnChar(wchar_t character);
    bool OnEditorKey(MSG& message);
    void SelectRow(int index);
    void Expand(CPropItem& group, bool expand);
    void PressButton();

    // Editing
    bool BeginEdit();
    void ShowOptions(const CPropItem& item);
    void OnOptionsNotification(UINT code);

    std::vector<std::unique_ptr<CPropItem>> m_items;
    std::vector<Row> m_rows;
    CPropItem* m_selected = nullptr;
    std::unique_ptr<CEdit> m_editor; ///< always on the selected row
    CComboBox m_options;             ///< lends its drop-down list; the box itself is never seen

    HFONT m_font = nullptr;
    CFont m_boldFont;
    CString m_nameTitle;
    CString m_valueTitle;
    int m_rowHeight = 1;
    int m_topRow = 0;
    int m_wheelRemainder = 0;
    bool m_showHeader = false;
    bool m_markModified = false;
    bool m_shaded = false;
    bool m_buttonPressed = false;
    bool m_endingEdit = false;
};
