#include "standin/host/window/main_window.h"

#include <filesystem>

#include "platform/framework/ui/message_box.h"
#include "standin/host/window/listings.h"
#include "standin/host/window/plain_window.h"

namespace standin {

namespace {

// In pixels.
constexpr SIZE kWindowSize{1180, 820};
constexpr int kTablesHeight = 170;
constexpr int kCoordinatesWidth = 190;
constexpr int kGap = 6;

HWND CreateFrame()
{
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);

    RECT desktop{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &desktop, 0);
    const int width = std::min<int>(kWindowSize.cx, Width(desktop));
    const int height = std::min<int>(kWindowSize.cy, Height(desktop));
    return CreateWindowExW(0, PlainWindowClass(), L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                           desktop.left + (Width(desktop) - width) / 2, desktop.top + (Height(desktop) - height) / 2,
                           width, height, nullptr, nullptr, nullptr, nullptr);
}

std::wstring CoordinatesText(const std::optional<Pointer>& pointer)
{
    if (!pointer)
        return {};
    return L"x " + std::to_wstring(std::llround(pointer->snapped.x)) + L"   y " +
           std::to_wstring(std::llround(pointer->snapped.y)) + L" mm";
}

} // namespace

MainWindow::MainWindow()
    : m_selectTool(m_libraries, {[this] { EditSelected(); }, [this] { OnDrawingChanged(); }}),
      m_sheet(m_selectTool, [this] { RefreshStatus(); }), m_panel(m_requestTool)
{
    Subclass(CreateFrame(), /*owned=*/true);
    CreateChildren();
    ConnectHost();

    Layout();
    m_sheet.Fit();
    Refresh();
    ShowWindow(SW_SHOWNORMAL);
    m_sheet.SetFocus();
    for (const std::wstring& file : m_libraries.Failures())
        ui::ShowMessage((L"This library did not load:\n" + file).c_str());
}

MainWindow::~MainWindow()
{
    SetEventSource({});
    SetRedrawHandler({});
    SetMessageHandler({});
    SetMainWindow(nullptr);
    DestroyWindow();
}

void MainWindow::CreateChildren()
{
    m_commands.Create(m_hWnd);
    AddFileMenu();
    AddEditMenu();
    AddViewMenu();
    for (const LoadedLibrary& loaded : m_libraries.All())
        AddLibraryMenu(loaded);

    m_sheet.Create(*this);
    m_panel.Create(*this);
    m_specification.Create(m_hWnd, SpecificationColumns());
    m_assembly.Create(m_hWnd, AssemblyColumns());
    m_status = AddControl(m_hWnd, STATUSCLASSNAMEW, 0);
}

void MainWindow::ConnectHost()
{
    SetMainWindow(m_hWnd);
    SetEventSource([this](const RequestInfo& request) { return WaitForEvent(request); });
    SetRedrawHandler([this] { m_sheet.Invalidate(false); });
    SetMessageHandler([](const std::wstring& text) { ui::ShowMessage(text.c_str()); });
}

void MainWindow::Layout()
{
    const RECT client = GetClientRect();
    const int statusParts[] = {client.right - kCoordinatesWidth, -1};
    m_status.Send(WM_SIZE);
    m_status.Send(SB_SETPARTS, std::size(statusParts), statusParts);

    const int top = m_commands.Layout();
    const int bottom = client.bottom - Height(m_status.GetWindowRect()) - kGap;
    const int tablesTop = bottom - kTablesHeight;
    const int sheetRight = client.right - (m_panel.IsOpen() ? PanelView::kWidth : kGap);
    m_sheet.MoveWindow({kGap, top, sheetRight, tablesTop});
    m_panel.MoveWindow({sheetRight, top, client.right, tablesTop});
    m_specification.Place({kGap, tablesTop, (client.right - kGap) / 2, bottom});
    m_assembly.Place({(client.right + kGap) / 2, tablesTop, client.right - kGap, bottom});
    m_sheet.Invalidate(false);
}

void MainWindow::Run()
{
    while (!m_closed && DispatchNextMessage()) {
    }
}

bool MainWindow::DispatchNextMessage()
{
    MSG message;
    if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
        m_closed = true;
        return false;
    }
    if (!m_panel.PreTranslateMessage(message) && !m_sheet.PreTranslateMessage(message) &&
        !m_commands.TranslateKey(message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return true;
}

CursorEvent MainWindow::WaitForEvent(const RequestInfo& request)
{
    if (&m_sheet.CurrentTool() != &m_requestTool) {
        m_requestTool.Reset();
        m_sheet.UseTool(m_requestTool);
        m_sheet.SetFocus();
        m_panel.Open();
        Layout();
    }
    if (request.clicks != m_requestTool.Request().clicks)
        Refresh();
    m_requestTool.SetRequest(request);
    m_panel.ShowValues();
    RefreshStatus();

    while (!m_closed && !m_closePending) {
        if (std::optional<CursorEvent> event = m_requestTool.TakeEvent())
            return std::move(*event);
        DispatchNextMessage();
    }
    return CursorEvent::Cancel();
}

bool MainWindow::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message) {
    case WM_SIZE:
        Layout();
        return true;
    case WM_SETFOCUS:
        m_sheet.SetFocus();
        return true;
    case WM_MOUSEWHEEL:
        m_sheet.Send(message, wParam, lParam);
        return true;
    case WM_CLOSE:
        OnClose();
        return true;
    default:
        return CWnd::OnWndMsg(message, wParam, lParam, result);
    }
}

bool MainWindow::OnCommand(WPARAM wParam, LPARAM)
{
    if (!m_commands.Run(LOWORD(wParam)))
        return false;
    m_sheet.Invalidate(false);
    RefreshStatus();
    return true;
}

void MainWindow::OnClose()
{
    if (m_libraryRunning)
        m_closePending = true;
    else if (MayDropSheet())
        m_closed = true;
    // A message that was sent does not wake the loop that has to see this.
    Post(WM_NULL);
}

void MainWindow::OnDrawingChanged()
{
    m_modified = true;
    Refresh();
}

void MainWindow::Refresh()
{
    const std::wstring name = m_file.empty() ? L"Untitled" : std::filesystem::path(m_file).filename().wstring();
    const CString title = (name + (m_modified ? L"*" : L"") + L" - Stand-in host").c_str();
    if (GetText() != title)
        SetText(title);
    ListSpecification(m_specification);
    ListAssembly(m_assembly);
    m_sheet.Invalidate(false);
    RefreshStatus();
}

void MainWindow::RefreshStatus()
{
    const Tool& tool = m_sheet.CurrentTool();
    const bool inDialog = m_libraryRunning && &tool == &m_selectTool;
    m_status.Send(SB_SETTEXTW, 0, inDialog ? L"Go on in the library's dialog." : tool.Advice().c_str());
    m_status.Send(SB_SETTEXTW, 1, CoordinatesText(m_sheet.CurrentPointer()).c_str());
    m_commands.Update();
}

} // namespace standin
