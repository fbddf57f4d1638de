#pragma once

#include "standin/host/window/command_bar.h"
#include "standin/host/window/libraries.h"
#include "standin/host/window/panel_view.h"
#include "standin/host/window/request_tool.h"
#include "standin/host/window/select_tool.h"
#include "standin/host/window/sheet_view.h"
#include "standin/host/window/table.h"

namespace standin {

/// The stand-in host's window: one sheet, the libraries of the stage with their commands, and what they have made.
class MainWindow : public CWnd {
public:
    /// Loads the libraries and shows the window.
    MainWindow();
    ~MainWindow() override;

    /// Dispatches messages until the window is closed.
    void Run();

    const SheetView& Sheet() const { return m_sheet; }
    const PanelView& Panel() const { return m_panel; }
    const Table& Specification() const { return m_specification; }
    const Table& Assembly() const { return m_assembly; }

    /// Replaces the sheet by that of a file, or tells the user that it does not read.
    void OpenFile(const std::wstring& file);

protected:
    bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // main_window.cpp
    void CreateChildren();
    void ConnectHost();
    void Layout();
    bool DispatchNextMessage();
    CursorEvent WaitForEvent(const RequestInfo& request);
    void OnClose();
    void OnDrawingChanged();
    void Refresh();
    void RefreshStatus();

    // main_window_commands.cpp
    void AddFileMenu();
    void AddLibraryMenu(const LoadedLibrary& loaded);
    void AddEditMenu();
    void AddViewMenu();
    bool IsIdle() const;
    void RunLibrary(const std::function<void()>& command);
    void EditSelected();
    void MirrorSelected(Point axis);
    void DeleteSelected();

    // main_window_files.cpp
    void OnNew();
    void OnOpen();
    bool Save(bool askForName);
    bool MayDropSheet();
    void ReplaceSheet(HostRef previous, const std::wstring& file);

    Libraries m_libraries;
    SelectTool m_selectTool;
    RequestTool m_requestTool;

    CommandBar m_commands;
    SheetView m_sheet;
    PanelView m_panel;
    Table m_specification;
    Table m_assembly;
    WindowRef m_status;

    /// Empty until the sheet has a file.
    std::wstring m_file;
    bool m_modified = false;
    bool m_libraryRunning = false;
    /// The user closed the window during a request, which has to end first.
    bool m_closePending = false;
    bool m_closed = false;
};

} // namespace standin
