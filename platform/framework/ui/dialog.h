#pragma once

#include "platform/framework/ui/gdi.h"
#include "platform/framework/ui/wnd.h"

/// One pass of moving values between a dialog's members and its controls.
class CDataExchange {
public:
    CDataExchange(const WindowRef& dialog, bool save) : m_dialog(dialog), m_save(save) {}

    /// Binds `control` to the control `id`, unless it already has a window.
    void Control(int id, CWnd& control) const;
    void Text(int id, CString& text) const;

private:
    WindowRef m_dialog;
    bool m_save;
};

/// A dialog from a template of this library's resources, modal or modeless.
class CDialog : public CWnd {
public:
    explicit CDialog(int templateId, const CWnd* parent = nullptr);

    /// Shows the dialog, centred on its owner, until EndDialog; gives that call's result, or IDCANCEL when the
    /// window could not be made. Without a parent the owner is the thread's active window.
    int DoModal();
    /// Makes the dialog modeless; it is visible only if its template says so. False when that failed.
    bool Create(HWND parent);
    /// Ends the modal run, also from OnInitDialog. A modeless dialog is hidden.
    void EndDialog(int result);
    bool HasEnded() const { return m_ended; }

    /// Runs DoDataExchange: from the controls when `save`, else into them.
    void UpdateData(bool save);
    /// Takes an icon of this library's resources for the caption.
    void SetSmallIcon(int iconId);

    /// Gives the dialog its keys: Tab, Enter, Escape, mnemonics.
    bool PreTranslateMessage(MSG& message) override;

protected:
    /// Fills the controls from the members. True lets the first control of a modal dialog take the focus.
    virtual bool OnInitDialog();
    virtual void DoDataExchange(CDataExchange&) {}
    /// IDOK and IDCANCEL come here unless the message map has them.
    virtual void OnOK();
    virtual void OnCancel();

    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM, LPARAM object);
    bool Initialise(HWND window);
    void RunModalLoop();
    bool PreTranslateUpFromTarget(MSG& message);

    int m_templateId;
    HWND m_parent;
    CIcon m_smallIcon;
    int m_result = IDCANCEL;
    bool m_ended = false;
    bool m_modal = false;
};
