#pragma once

#include "platform/framework/ui/wnd.h"

/// The small standard controls. Each is bound to its window by CDataExchange::Control or SubclassDlgItem.

/// The selected characters of an edit field; both are the caret's position when there are none.
struct TextSelection {
    int start = 0;
    int end = 0;
};

class CEdit : public CWnd {
public:
    TextSelection GetSel() const;
    void SelectAll() const;
};

class CComboBox : public CWnd {
public:
    /// Gives the new item's index.
    int AddString(const CString& text, LPARAM data = 0) const;
    void ResetContent() const;
    int GetCount() const;
    /// -1 stands for no selection.
    int GetCurSel() const;
    void SetCurSel(int index) const;
    CString GetItemText(int index) const;
    LPARAM GetItemData(int index) const;
    TextSelection GetEditSel() const;
};

class CListBox : public CWnd {
public:
    int AddString(const CString& text) const;
    void DeleteString(int index) const;
    void ResetContent() const;
    int GetCount() const;
    /// -1 stands for no selection.
    int GetCurSel() const;
    void SetCurSel(int index) const;
    CString GetItemText(int index) const;
};

class CProgressCtrl : public CWnd {
public:
    void SetRange(int lower, int upper) const;
    void SetStep(int step) const;
    void SetPos(int position) const;
};

/// The tooltips of a dialog's controls. The dialog relays its mouse messages from PreTranslateMessage.
class CToolTipCtrl : public CWnd {
public:
    bool Create(const WindowRef& dialog);
    void AddTool(const WindowRef& control, const CString& text) const;
    void RelayEvent(const MSG& message) const;
};
