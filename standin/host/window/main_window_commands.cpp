#include "standin/host/window/main_window.h"

namespace standin {

namespace {

constexpr double kZoomStep = 1.5;

constexpr ACCEL Key(WORD key, BYTE modifiers = 0)
{
    return {static_cast<BYTE>(FVIRTKEY | modifiers), key, 0};
}

bool Always()
{
    return true;
}

Point CentreOf(const std::vector<HostRef>& objects)
{
    Rect extent;
    for (const HostRef object : objects)
        extent.Include(Bounds(object));
    return extent.IsEmpty() ? Point{} : (extent.low + extent.high) * 0.5;
}

/// Enough to tell whether a command has changed the sheet: a library either replaces an object or rewrites its data.
using SheetContent = std::map<HostRef, std::optional<LibraryData>>;

SheetContent ReadSheetContent()
{
    SheetContent content;
    for (const HostRef object : SheetObjects())
        content[object] = DataOf(object);
    return content;
}

} // namespace

bool MainWindow::IsIdle() const
{
    return !m_libraryRunning && !m_selectTool.IsDragging();
}

void MainWindow::AddFileMenu()
{
    const auto idle = [this] { return IsIdle(); };
    m_commands.BeginMenu(L"&File");
    m_commands.AddItem({L"&New\tCtrl+N", [this] { OnNew(); }, idle, Key('N', FCONTROL)});
    m_commands.AddItem({L"&Open...\tCtrl+O", [this] { OnOpen(); }, idle, Key('O', FCONTROL)});
    m_commands.AddItem({L"&Save\tCtrl+S", [this] { Save(false); }, idle, Key('S', FCONTROL)});
    m_commands.AddItem({L"Save &as...", [this] { Save(true); }, idle});
    m_commands.AddMenuSeparator();
    m_commands.AddItem({L"E&xit", [this] { OnClose(); }, Always});
}

void MainWindow::AddEditMenu()
{
    const auto idle = [this] { return IsIdle(); };
    const auto anySelected = [this] { return IsIdle() && !Selection().empty(); };
    const auto oneSelected = [this] { return IsIdle() && Selection().size() == 1; };

    m_commands.BeginMenu(L"&Edit");
    m_commands.AddItem({L"&Edit object...\tEnter", [this] { EditSelected(); }, oneSelected, Key(VK_RETURN)});
    m_commands.AddItem({L"&Mirror left to right\tM", [this] { MirrorSelected({0.0, 1.0}); }, anySelected, Key('M')});
    m_commands.AddItem({L"Mirror &top to bottom\tShift+M",
                        [this] {
                            MirrorSelected({1.0, 0.0});
                        },
                        anySelected, Key('M', FSHIFT)});
    m_commands.AddItem({L"&Delete\tDel", [this] { DeleteSelected(); }, anySelected, Key(VK_DELETE)});
    m_commands.AddMenuSeparator();
    m_commands.AddItem(
        {L"Select &all\tCtrl+A", [this] { m_selectTool.SelectObjects(SheetObjects()); }, idle, Key('A', FCONTROL)});
    m_commands.AddItem({L"&Cancel\tEsc", [this] { m_sheet.CurrentTool().OnCancel(); }, Always});
}

void MainWindow::AddViewMenu()
{
    m_commands.BeginMenu(L"&View");
    m_commands.AddItem({L"Show &all\tHome", [this] { m_sheet.Fit(); }, Always, Key(VK_HOME)});
    m_commands.AddItem({L"Zoom &in\tPgUp", [this] { m_sheet.Zoom(kZoomStep); }, Always, Key(VK_PRIOR)});
    m_commands.AddItem({L"Zoom &out\tPgDn", [this] { m_sheet.Zoom(1.0 / kZoomStep); }, Always, Key(VK_NEXT)});
}

void MainWindow::AddLibraryMenu(const LoadedLibrary& loaded)
{
    const Library* library = loaded.library.get();
    const LibraryCommands& commands = loaded.commands;

    std::map<unsigned, int> numbers;
    m_commands.BeginMenu(library->DisplayName());
    for (const auto& [id, text] : commands.menu) {
        const auto run = [this, library, id] { RunLibrary([&] { library->Run(id); }); };
        numbers[id] = m_commands.AddItem({text, run, [this] { return IsIdle(); }});
    }

    for (const auto& [id, text] : commands.toolbar)
        m_commands.AddButton(numbers[id], text, library->Module(), commands.firstBitmap + id);
    if (!commands.toolbar.empty())
        m_commands.AddButtonSeparator();
}

void MainWindow::RunLibrary(const std::function<void()>& command)
{
    m_selectTool.HideHotPoints();
    m_libraryRunning = true;
    RefreshStatus();
    const SheetContent before = ReadSheetContent();

    command();

    m_libraryRunning = false;
    m_panel.Close();
    Layout();
    m_sheet.UseTool(m_selectTool);
    m_sheet.SetFocus();
    m_modified |= ReadSheetContent() != before;
    m_selectTool.SelectObjects(Selection());
    Refresh();
    if (std::exchange(m_closePending, false))
        Post(WM_CLOSE);
}

void MainWindow::EditSelected()
{
    const HostRef object = Selection().front();
    if (const Library* owner = m_libraries.OwnerOf(object))
        RunLibrary([&] { Select({owner->Edit(object)}); });
}

void MainWindow::MirrorSelected(Point axis)
{
    // About its first hot point a door stays in its opening.
    const std::vector<HostRef> objects = Selection();
    const Point centre = m_selectTool.Anchor().value_or(CentreOf(objects));
    m_selectTool.HideHotPoints();
    for (const HostRef object : objects)
        Mirror(object, centre, centre + axis);
    m_selectTool.SelectObjects(objects);
    OnDrawingChanged();
}

void MainWindow::DeleteSelected()
{
    const std::vector<HostRef> objects = Selection();
    m_selectTool.SelectObjects({});
    for (const HostRef object : objects)
        Delete(object);
    OnDrawingChanged();
}

} // namespace standin
