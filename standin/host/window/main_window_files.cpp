#include <windows.h>

#include <commdlg.h>

#include "platform/framework/ui/message_box.h"
#include "standin/host/window/main_window.h"

namespace standin {

namespace {

/// Empty when the user cancels.
std::wstring AskForSheet(HWND owner, decltype(GetOpenFileNameW)* dialog, DWORD flags, std::wstring file)
{
    file.resize(4096);
    OPENFILENAMEW request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = owner;
    request.lpstrFilter = L"Sheets (*.vsh)\0*.vsh\0";
    request.lpstrDefExt = L"vsh";
    request.lpstrFile = file.data();
    request.nMaxFile = file.size();
    request.Flags = flags | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    return dialog(&request) ? file.c_str() : L"";
}

} // namespace

void MainWindow::OnNew()
{
    if (!MayDropSheet())
        return;
    const HostRef previous = CurrentDocument();
    m_selectTool.SelectObjects({});
    NewSheet();
    ReplaceSheet(previous, {});
}

void MainWindow::OnOpen()
{
    if (!MayDropSheet())
        return;
    const std::wstring file = AskForSheet(m_hWnd, GetOpenFileNameW, OFN_FILEMUSTEXIST, {});
    if (!file.empty())
        OpenFile(file);
}

void MainWindow::OpenFile(const std::wstring& file)
{
    const HostRef previous = CurrentDocument();
    m_selectTool.SelectObjects({});
    if (OpenSheet(file) != 0)
        ReplaceSheet(previous, file);
    else
        ui::ShowMessage((L"This file is not a sheet that can be read:\n" + file).c_str());
}

void MainWindow::ReplaceSheet(HostRef previous, const std::wstring& file)
{
    CloseSheet(previous);
    m_file = file;
    m_modified = false;
    m_sheet.Fit();
    Refresh();
}

bool MainWindow::Save(bool askForName)
{
    std::wstring file = m_file;
    if (askForName || file.empty())
        file = AskForSheet(m_hWnd, GetSaveFileNameW, OFN_OVERWRITEPROMPT, file);
    if (file.empty())
        return false;
    if (!SaveSheet(file)) {
        ui::ShowMessage((L"The sheet could not be saved as\n" + file).c_str());
        return false;
    }
    m_file = file;
    m_modified = false;
    Refresh();
    return true;
}

bool MainWindow::MayDropSheet()
{
    if (!m_modified)
        return true;
    const int answer = ui::ShowMessage(L"Save the changes to the sheet?", MB_YESNOCANCEL);
    return answer == IDNO || (answer == IDYES && Save(false));
}

} // namespace standin
