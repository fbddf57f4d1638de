#pragma once

#include "objmodel/bases/read_progress.h"
#include "platform/framework/ui/controls.h"
#include "platform/framework/ui/dialog.h"
#include "platform/framework/ui/paint_pacer.h"

/// The modeless window that shows how far a base has been read. It stays hidden until reading starts.
class cDlgProgress : public CDialog, public db::iReadProgress {
public:
    explicit cDlgProgress(const CWnd* parent);

    void Show();
    /// Paints at once, since no messages are dispatched while a base loads; an unchanged figure costs nothing.
    void SetPos(int percent);
    void Hide();

    void OnReadStarted(const CString& name) override;
    void OnReadProgress(int percent) override;
    void OnReadFinished() override;

protected:
    bool OnInitDialog() override;

private:
    WindowRef m_parent;
    CProgressCtrl m_bar;
    int m_percent = 0;
    PaintPacer m_pacer;
};
