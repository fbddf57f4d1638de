#include "converter/progress/dlg_progress.h"

#include "resources/converter/resource.h"

namespace conv {

cDlgProgress::cDlgProgress(const CString& text, const CWnd* parent)
    : CDialog(IDD_CONVERT_PROGRESS, parent), m_text(text), m_parentWindow(HandleOf(parent))
{
    Create(HandleOf(parent));
    m_parentWindow.SetFocus();
}

void cDlgProgress::DoDataExchange(CDataExchange& exchange)
{
    exchange.Control(IDC_CONVERT_TEXT, m_line);
    exchange.Control(IDC_CONVERT_BAR, m_bar);
}

bool cDlgProgress::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetLine(m_text);
    m_bar.SetRange(0, 100);
    m_bar.SetStep(1);
    m_bar.SetPos(0);
    return true;
}

void cDlgProgress::SetProgress(int done, int total) const
{
    m_bar.SetRange(0, total);
    m_bar.SetPos(done);
    UpdateWindow();
}

void cDlgProgress::OnReadStarted(const CString& name)
{
    Show();
    SetLine(name);
}

void cDlgProgress::OnReadProgress(int percent)
{
    m_pacer.Step(percent == 100, [&] { SetProgress(percent, 100); });
}

void cDlgProgress::Show() const
{
    ShowWindow(SW_SHOW);
}

void cDlgProgress::Hide() const
{
    m_parentWindow.SetFocus();
    ShowWindow(SW_HIDE);
}

} // namespace conv
