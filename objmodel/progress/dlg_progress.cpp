#include "objmodel/progress/dlg_progress.h"

#include "resources/plotix/resource_ids.h"

#include <utility>

cDlgProgress::cDlgProgress(const CWnd* parent) : CDialog(IDD_PROGRESS), m_parent(HandleOf(parent))
{
    Create(m_parent.GetSafeHwnd());
    m_parent.SetFocus();
}

bool cDlgProgress::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_bar.SubclassDlgItem(IDC_PROGRESS_BAR, *this);
    m_bar.SetRange(0, 100);
    m_bar.SetStep(1);
    m_bar.SetPos(0);
    return true;
}

void cDlgProgress::Show()
{
    ShowWindow(SW_SHOWNORMAL);
    UpdateWindow();
}

void cDlgProgress::SetPos(int percent)
{
    if (std::exchange(m_percent, percent) == percent)
        return;
    m_bar.SetPos(percent);
    UpdateWindow();
}

void cDlgProgress::Hide()
{
    m_parent.SetFocus();
    ShowWindow(SW_HIDE);
}

void cDlgProgress::OnReadStarted(const CString& name)
{
    SetText(name);
    // The bar still stands where the previous base left it.
    SetPos(0);
    if (!IsWindowVisible())
        Show();
}

void cDlgProgress::OnReadProgress(int percent)
{
    m_pacer.Step(percent == 100, [&] { SetPos(percent); });
}

void cDlgProgress::OnReadFinished()
{
    if (IsWindowVisible())
        Hide();
}
