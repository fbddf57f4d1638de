#include "platform/framework/ui/dialog.h"

#include "platform/framework/ui/message_box.h"
#include "platform/framework/ui/resources.h"

#include <commctrl.h>

namespace {

/// Keeps the owner of a modal dialog disabled for a scope.
class DisabledOwner {
public:
    explicit DisabledOwner(HWND owner) : m_owner(owner && ::IsWindowEnabled(owner) ? owner : nullptr)
    {
        m_owner.EnableWindow(false);
    }
    DisabledOwner(const DisabledOwner&) = delete;
    DisabledOwner& operator=(const DisabledOwner&) = delete;
    ~DisabledOwner() { m_owner.EnableWindow(true); }

private:
    WindowRef m_owner;
};

HWND FindOwner(HWND parent)
{
    return parent ? ::GetAncestor(parent, GA_ROOT) : ::GetActiveWindow();
}

} // namespace

void CDataExchange::Control(int id, CWnd& control) const
{
    if (!control)
        control.SubclassDlgItem(id, m_dialog);
}

void CDataExchange::Text(int id, CString& text) const
{
    if (m_save)
        text = m_dialog.GetDlgItem(id).GetText();
    else
        m_dialog.GetDlgItem(id).SetText(text);
}

CDialog::CDialog(int templateId, const CWnd* parent) : m_templateId(templateId), m_parent(HandleOf(parent)) {}

int CDialog::DoModal()
{
    if (m_hWnd)
        return IDCANCEL;

    const HWND owner = FindOwner(m_parent);
    {
        const DisabledOwner disabled(owner);
        m_modal = true;
        if (Create(owner) && !m_ended) {
            ShowWindow(SW_SHOWNORMAL);
            RunModalLoop();
        }
        m_modal = false;
    }
    // The owner is enabled before the dialog goes, or Windows would activate some other program.
    if (owner && m_hWnd && ::GetActiveWindow() == m_hWnd)
        ::SetActiveWindow(owner);
    DestroyWindow();
    return m_result;
}

bool CDialog::Create(HWND parent)
{
    if (m_hWnd)
        return false;

    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    m_ended = false;
    m_result = IDCANCEL;
    ::CreateDialogParamW(ui::ThisModule(), MAKEINTRESOURCEW(m_templateId), parent, DialogProc,
                         reinterpret_cast<LPARAM>(this));
    return m_hWnd != nullptr;
}

INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM, LPARAM object)
{
    // Everything after this first message reaches the object through CWnd.
    return message == WM_INITDIALOG && reinterpret_cast<CDialog*>(object)->Initialise(window);
}

bool CDialog::Initialise(HWND window)
{
    if (!Subclass(window, /*owned=*/true)) {
        ::DestroyWindow(window);
        return false;
    }
    try {
        if (!(GetStyle() & WS_CHILD))
            CenterWindow();
        // Taking the focus activates the window, which one that may never be shown has no business doing.
        return OnInitDialog() && m_modal && !m_ended;
    } catch (...) {
        ui::ReportCurrentException();
        DestroyWindow();
        return false;
    }
}

void CDialog::RunModalLoop()
{
    while (!m_ended && m_hWnd) {
        MSG message{};
        if (::GetMessageW(&message, nullptr, 0, 0) <= 0) {
            ::PostQuitMessage(static_cast<int>(message.wParam)); // it is meant for the host's loop
            return;
        }
        if (!PreTranslateUpFromTarget(message)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
}

bool CDialog::PreTranslateUpFromTarget(MSG& message)
{
    if (message.hwnd != m_hWnd && !::IsChild(m_hWnd, message.hwnd))
        return false;
    try {
        for (HWND window = message.hwnd; window && window != m_hWnd; window = ::GetParent(window)) {
            CWnd* object = FromHandle(window);
            if (object && object->PreTranslateMessage(message))
                return true;
        }
        return PreTranslateMessage(message);
    } catch (...) {
        ui::ReportCurrentException();
        return true;
    }
}

void CDialog::EndDialog(int result)
{
    m_result = result;
    m_ended = true;
    if (m_modal)
        Post(WM_NULL); // wakes the loop when the call did not come from it
    else
        ShowWindow(SW_HIDE);
}

void CDialog::UpdateData(bool save)
{
    CDataExchange exchange(*this, save);
    DoDataExchange(exchange);
}

void CDialog::SetSmallIcon(int iconId)
{
    CIcon icon = ui::LoadIconResource(iconId, ::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
    Send(WM_SETICON, ICON_SMALL, icon.get());
    m_smallIcon = std::move(icon);
}

bool CDialog::PreTranslateMessage(MSG& message)
{
    const bool input = (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST) ||
                       (message.message >= WM_MOUSEFIRST && message.message <= WM_MOUSELAST);
    return input && ::IsDialogMessageW(m_hWnd, &message);
}

bool CDialog::OnInitDialog()
{
    UpdateData(/*save=*/false);
    return true;
}

void CDialog::OnOK()
{
    UpdateData(/*save=*/true);
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

bool CDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Enter names the default button even while that is disabled.
    const bool pressed = HIWORD(wParam) == BN_CLICKED;
    if (const WindowRef button = GetDlgItem(LOWORD(wParam)); pressed && button && !button.IsWindowEnabled())
        return true;

    if (CWnd::OnCommand(wParam, lParam))
        return true;
    if (wParam == IDOK)
        OnOK();
    else if (wParam == IDCANCEL)
        OnCancel();
    else
        return false;
    return true;
}
