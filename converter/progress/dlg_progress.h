#pragma once

#include "objmodel/bases/read_progress.h"
#include "platform/framework/ui/controls.h"
#include "platform/framework/ui/dialog.h"
#include "platform/framework/ui/paint_pacer.h"

namespace conv {

/// The converter's modeless progress window: a line of text above a bar. It is made hidden.
class cDlgProgress : public CDialog, public ::db::iReadProgress {
public:
    cDlgProgress(const CString& text, const CWnd* parent);

    void SetLine(const CString& text) const { m_line.SetText(text); }
    /// Repaints the window at once, since no messages are processed while the converter works.
    void SetProgress(int done, int total) const;

    void Show() const;
    /// Gives the focus back to the parent first.
    void Hide() const;

    void OnReadStarted(const CString& name) override;
    void OnReadProgress(int percent) override;
    void OnReadFinished() override { Hide(); }

protected:
    void DoDataExchange(CDataExchange& exchange) override;
    bool OnInitDialog() override;

private:
    CString m_text;
    WindowRef m_parentWindow;
    CWnd m_line;
    CProgressCtrl m_bar;
    PaintPacer m_pacer;
};

} // namespace conv
