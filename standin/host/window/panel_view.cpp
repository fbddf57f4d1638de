#include "standin/host/window/panel_view.h"

#include <algorithm>
#include <commctrl.h>
#include <utility>

#include "standin/host/window/plain_window.h"

namespace standin {

namespace {

// In pixels.
constexpr int kLeft = 12;
constexpr int kRight = PanelView::kWidth - 12;
constexpr int kLabelHeight = 18;
constexpr int kControlHeight = 24;
constexpr int kListHeight = 240;
constexpr int kButtonWidth = 80;
constexpr int kGap = 12;

constexpr int kNoId = -1;

} // namespace

void PanelView::Create(const WindowRef& parent)
{
    CreateChild(PlainWindowClass(), WS_CHILD, {}, parent, 0);
}

void PanelView::Open()
{
    const std::optional<PanelPage> page = ShownPanel();
    if (!page)
        return;

    int y = kGap / 2;
    Add(WC_STATICW, SS_NOPREFIX, page->caption + L"\n" + page->text, kNoId, {kLeft, y, kRight, y + 2 * kLabelHeight});
    y += 2 * kLabelHeight + kGap;
    for (const PanelField& field : page->fields) {
        Add(WC_STATICW, 0, field.caption, kNoId, {kLeft, y, kRight, y + kLabelHeight});
        y += kLabelHeight;
        const WindowRef control = field.isComboBox
                                      ? Add(WC_COMBOBOXW, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, {},
                                            field.id, {kLeft, y, kLeft + field.width, y + kListHeight})
                                      : Add(WC_EDITW, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, {}, field.id,
                                            {kLeft, y, kLeft + field.width, y + kControlHeight});
        m_fields.push_back({control, {.id = field.id}});
        y += kControlHeight + kGap;
    }
    Add(WC_BUTTONW, WS_TABSTOP, L"Apply", IDOK, {kLeft, y, kLeft + kButtonWidth, y + kControlHeight});
    const int second = kLeft + kButtonWidth + kGap;
    Add(WC_BUTTONW, WS_TABSTOP, L"Cancel", IDCANCEL, {second, y, second + kButtonWidth, y + kControlHeight});

    ShowValues();
    ShowWindow(SW_SHOW);
    if (!m_fields.empty()) {
        m_fields.front().control.SetFocus();
        m_fields.front().control.Send(EM_SETSEL, 0, -1);
    }
}

WindowRef PanelView::Add(const wchar_t* className, DWORD style, const std::wstring& text, int id, const RECT& place)
{
    const WindowRef control = AddControl(m_hWnd, className, style, text, id);
    control.MoveWindow(place);
    return m_controls.emplace_back(control);
}

void PanelView::Close()
{
    m_fields.clear();
    ShowWindow(SW_HIDE);
    for (const WindowRef& control : std::exchange(m_controls, {}))
        ::DestroyWindow(control.GetSafeHwnd());
}

PanelView::Field* PanelView::FindField(long id)
{
    const auto found = std::ranges::find(m_fields, id, [](const Field& field) { return field.known.id; });
    return found == m_fields.end() ? nullptr : &*found;
}

void PanelView::ShowValues()
{
    const PanelPage page = ShownPanel().value_or(PanelPage());
    for (const PanelField& now : page.fields) {
        Field* field = FindField(now.id);
        if (!field || field->known == now)
            continue;
        if (field->known.items != now.items) {
            field->control.Send(CB_RESETCONTENT);
            for (const std::wstring& item : now.items)
                field->control.Send(CB_ADDSTRING, 0, item.c_str());
        }
        field->known = now;
        field->control.EnableWindow(!now.readOnly);
        field->control.SetText(now.value.c_str());
        // Tab has selected the text that this one replaces.
        if (now.isComboBox && field->control.HasFocus())
            field->control.Send(CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
        else if (field->control.HasFocus())
            field->control.Send(EM_SETSEL, 0, -1);
    }
}

bool PanelView::Enter(Field& field, const std::wstring& text)
{
    if (text == field.known.value)
        return false;
    field.known.value = text;
    m_request.Post(CursorEvent::Do([id = field.known.id, text] {
        if (!TypeIntoPanel(id, text))
            MessageBeep(MB_ICONWARNING);
    }));
    return true;
}

bool PanelView::EnterTypedTexts()
{
    bool any = false;
    for (Field& field : m_fields)
        any |= Enter(field, std::wstring(field.control.GetText().GetView()));
    return any;
}

bool PanelView::PreTranslateMessage(MSG& message)
{
    return IsChild(m_hWnd, message.hwnd) && IsDialogMessageW(m_hWnd, &message);
}

bool PanelView::OnCommand(WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    Field* field = FindField(id);

    if (id == IDCANCEL) {
        m_request.OnCancel();
    } else if (id == IDOK) {
        // Enter in a field only enters its text, so that the user sees what the library makes of it.
        if (!EnterTypedTexts())
            m_request.Post(CursorEvent::Do([] { PressPanelButton(); }));
    } else if (field && code == (field->known.isComboBox ? CBN_KILLFOCUS : EN_KILLFOCUS)) {
        EnterTypedTexts();
    } else if (field && field->known.isComboBox && code == CBN_SELENDOK) {
        if (const size_t index = field->control.Send(CB_GETCURSEL); index < field->known.items.size())
            Enter(*field, field->known.items[index]);
    }
    return true;
}

} // namespace standin
