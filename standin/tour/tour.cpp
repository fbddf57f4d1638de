/*
 * Plays a fixed session at the host's windows as a user would: it draws a small floor plan, edits
 * it, exports it in 3D, saves it, converts the sample libraries and exits. The steps build on each
 * other through the sheet, so their order matters: openings go into walls that are already drawn,
 * and the editing steps click where earlier steps placed something. Pictures and saved files go to
 * the tour's folder, and each step reports a line through the callback. The result is empty when
 * the tour went through, otherwise the reason why it stopped.
 */
#include "standin/tour/tour.h"

#include <filesystem>
#include <fstream>

#include "platform/framework/code_page.h"
#include "platform/ibpp/ibpp.h"
#include "resources/converter/resource.h"
#include "resources/plotix/resource_ids.h"
#include "standin/driver/play.h"
#include "standin/driver/property_list.h"
#include "standin/driver/system_dialogs.h"
#include "standin/tour/user.h"

using driver::Texts;
using driver::Window;
using standin::Point;

namespace tour {

namespace {

const std::wstring kMenu = L"Плотикс";
const std::wstring kByPoint = L"Создать по точке";
const std::wstring kByPointAndAngle = L"Создать по точке и углу";
const std::wstring kByTwoPoints = L"Создать по двум точкам";

// Each of these is a path through the tree of the object dialog, from the top group down to the
// item to select.
const Texts kColumn{L"Колонны", L"Колонна квадратная", L"К 40.30"};
const Texts kWall{L"Стены", L"Стена кирпичная", L"СК-380"};
const Texts kPartition{L"Стены", L"Перегородка"};
const Texts kWindow{L"Окна", L"Окно двустворчатое", L"1500x1500"};
const Texts kDoor{L"Двери", L"Внутренние", L"Дверь глухая", L"ДГ 21-9"};
const Texts kEntrance{L"Двери", L"Наружные", L"Дверь двупольная", L"ДН 21-13"};
const Texts kFlight{L"Лестницы", L"Сборные", L"ЛМ Марш", L"ЛМ 27.11.14"};
const Texts kRadiator{L"Инженерные сети", L"Отопление", L"Радиатор"};

// The plan: a frame of 10 by 6 metres with a hall on the right and two rooms on the left.
constexpr Point kCorners[] = {{0, 0}, {10000, 0}, {10000, 6000}, {0, 6000}};
// In millimetres. Walls start and end this far from the corner points, where the columns stand.
constexpr double kHalfColumn = 200;
// In the order of the angles in PlaceWindows: the lower, the upper and the left wall.
constexpr Point kWindows[] = {{3000, 0}, {3000, 6000}, {0, 4400}};
constexpr Point kUpperDoor{6000, 4400};
constexpr Point kLowerDoor{6000, 1600};

constexpr int kLevelField = 1235;

/// The converter's list of fragment libraries, a full path to a line. Gives its file.
std::wstring WriteListOfSamples()
{
    const std::filesystem::path stage = standin::StageFolder();
    const std::filesystem::path file = stage / "product" / "Samples.txt";
    std::ofstream list(file);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(stage / "libs" / "plotix" / "bases")) {
        if (entry.path().extension() == ".vgl")
            list << std::string_view(ToAnsi(entry.path().native())) << '\n';
    }
    // The stream closes as the function returns, so the list is complete before the converter is
    // given it.
    return file;
}

/// The number of rows in a table of the converter's target database.
std::wstring CountConverted(const std::string& table)
{
    const std::string file(ToAnsi(standin::StageFolder() + L"\\product\\NorvanDB\\Norvan.fdb"));
    // Each count opens its own connection, apart from the converter's, and so sees what has been
    // committed.
    const auto database = IBPP::DatabaseFactory("", file, "SYSDBA", "", "", "UTF8");
    database->Connect();
    const auto transaction = IBPP::TransactionFactory(database);
    transaction->Start();
    const auto statement = IBPP::StatementFactory(database, transaction);
    // A parameter can't stand for a table name, so it is joined into the text; the callers pass
    // literals.
    statement->Prepare("select count(*) from " + table);
    statement->Execute();
    std::string count;
    if (statement->Fetch())
        statement->Get(1, count);
    transaction->Commit();
    // Widening character by character is enough, since a count consists of digits.
    return {count.begin(), count.end()};
}

class Tour {
public:
    Tour(const standin::MainWindow& host, std::wstring folder, std::function<void(const std::wstring&)> say)
        : m_host(host), m_user(host), m_folder(std::move(folder)), m_say(std::move(say))
    {
    }

    void Play() const
    {
        PlaceColumns();
        PlaceWalls();
        PlacePartitions();
        PlaceWindows();
        PlaceDoors();
        PlaceFittings();
        EditDoor();
        MirrorDoor();
        RaiseWindows();
        Export3D();
        SavePlan();
        ConvertSamples();
        m_user.ChooseMenu(L"File", L"Exit");
    }

private:
    void Picture(const Window& window, const std::wstring& name) const
    {
        window.SaveScreenshot(m_folder + L"\\" + name + L".png");
    }

    static Window ObjectDialog() { return driver::WaitForWindow(L"Плотикс V12"); }

    // Opens the object dialog and fills it in, but leaves it open so that the caller can set more
    // before Confirm. The mark is replaced even when it is empty, so the previous object's mark
    // doesn't carry over.
    Window PickObject(const Texts& path, const std::wstring& mode, const std::wstring& mark = {}) const
    {
        m_user.ChooseMenu(kMenu, L"Объект");
        const Window dialog = ObjectDialog();
        // The dialog keeps the last object's base point, such as a wall's end, until something else is selected.
        dialog.Item(IDC_PLACEMENT_MODE).PickItem(kByPoint);
        // Selecting the top group first changes the selection even when `path` is the same as last
        // time, as with the four columns.
        dialog.Item(IDC_TREE).SelectTreePath({path.front()});
        dialog.Item(IDC_TREE).SelectTreePath(path);
        dialog.Item(IDC_PLACEMENT_MODE).PickItem(mode);
        dialog.Item(IDC_POSITION).ReplaceText(mark);
        return dialog;
    }

    static void Confirm(const Window& dialog)
    {
        dialog.Item(IDOK).Click();
        // The next step usually clicks in the sheet, which has to wait until the dialog is out of
        // the way.
        driver::WaitUntil([&] { return !dialog.IsVisible(); }, L"the object dialog to close");
    }

    // The first click sets the base point, and the second gives the angle by lying 500 mm away in
    // that direction: for the window at (3000, 0) with angle 0, it goes to (3500, 0).
    void ClickWithAngle(Point point, double angle) const
    {
        m_user.Click(point);
        m_user.Click(point + standin::Direction(angle) * 500);
    }

    void PlaceColumns() const
    {
        for (const Point corner : kCorners) {
            Confirm(PickObject(kColumn, kByPoint));
            m_user.Click(corner);
        }
        m_say(L"Placed four columns, each by a point.");
    }

    void PlaceWalls() const
    {
        Confirm(PickObject(kWall, kByTwoPoints));
        for (size_t i = 0; i < std::size(kCorners); ++i) {
            const Point from = kCorners[i];
            // The remainder closes the frame: the fourth wall runs from the last corner back to
            // the first. The first wall goes from (200, 0) to (9800, 0), clear of the columns at
            // both ends.
            const Point to = kCorners[(i + 1) % std::size(kCorners)];
            const Point inset = standin::Direction(AngleOf(to - from)) * kHalfColumn;
            m_user.Click(from + inset);
            m_user.Click(to - inset);
        }
        // Placing by two points goes on with further pairs, which is how one dialog served four
        // walls, until Esc ends it.
        m_user.PressKey(VK_ESCAPE);
        m_say(L"Drew four brick walls, each by two points.");
    }

    void PlacePartition(Point from, Point to) const
    {
        Confirm(PickObject(kPartition, kByTwoPoints));
        m_user.Click(from);
        m_user.Click(to);
        m_user.PressKey(VK_ESCAPE);
    }

    void PlacePartitions() const
    {
        const Point looseEnd{4000, 3000};
        const Point newEnd{6000, 3000};
        PlacePartition({200, 3000}, looseEnd);
        // Selects the partition by a point along its length; its hot points can be dragged only
        // then.
        m_user.Click({1500, 3000});
        // Drag leaves the button down, so the picture shows the stretching under way; Release then
        // completes it.
        m_user.Drag(looseEnd, newEnd);
        Picture(m_user.Frame(), L"stretch");
        m_user.Release(newEnd);
        m_user.PressKey(VK_ESCAPE);

        // Crosses the plan at x = 6000, where the first partition now ends. Both inner doors are
        // placed on this one later.
        PlacePartition({6000, 200}, {6000, 5800});
        m_say(L"Drew two partitions, and stretched one by its hot point from 3800 to 5800 mm (stretch.png).");
    }

    void PlaceWindows() const
    {
        const double angles[] = {0, 180, 270};
        for (size_t i = 0; i < std::size(kWindows); ++i) {
            // The marks count from 1, so the windows become ОК1, ОК2 and ОК3.
            Confirm(PickObject(kWindow, kByPointAndAngle, L"ОК" + std::to_wstring(i + 1)));
            ClickWithAngle(kWindows[i], angles[i]);
        }
        m_say(L"Placed three windows, each by a point and an angle.");
    }

    void PlaceDoors() const
    {
        Confirm(PickObject(kEntrance, kByPoint, L"Д1"));
        m_user.Click({7400, 0});

        Confirm(PickObject(kDoor, kByPointAndAngle, L"Д2"));
        ClickWithAngle(kLowerDoor, 90);

        const Window dialog = PickObject(kDoor, kByPointAndAngle, L"Д3");
        // The property grid has to be showing before its entries can be changed.
        dialog.Item(IDC_SHOW_GRID).Click();
        driver::PropertyList(dialog).Enter(L"Материал", L"Дуб");
        driver::PropertyList(dialog).Toggle(L"Порог");
        Picture(dialog, L"object-dialog");
        Confirm(dialog);
        ClickWithAngle(kUpperDoor, 90);
        m_say(L"Placed three doors; the last got oak and a threshold in the property grid (object-dialog.png).");
    }

    void PlaceFittings() const
    {
        Confirm(PickObject(kFlight, kByPointAndAngle));
        ClickWithAngle({9200, 4400}, 90);
        Confirm(PickObject(kRadiator, kByPoint));
        m_user.Click({3000, 400});
        m_say(L"Placed a flight of stairs and a radiator.");
    }

    void EditDoor() const
    {
        // The base point lies on the partition too, so the double-click goes beside it, to (5500,
        // 1170), to reach the door.
        m_user.DoubleClick(kLowerDoor + Point{-500, -430});
        const Window dialog = ObjectDialog();
        dialog.Item(IDC_LENGTH).ReplaceText(L"1000");
        Confirm(dialog);
        m_say(L"Double-clicked the door Д2 and widened it from 900 to 1000 mm.");
    }

    void MirrorDoor() const
    {
        // Selects the entrance door, which was placed at (7400, 0), by a point at (6770, 700). The
        // menu command works on the selection.
        m_user.Click({7400 - 630, 700});
        m_user.ChooseMenu(L"Edit", L"Mirror left to right");
        m_say(L"Mirrored the entrance door.");
    }

    void RaiseWindows() const
    {
        // Clears the selection, or the entrance door would be raised together with the windows
        // that Ctrl adds.
        m_user.PressKey(VK_ESCAPE);
        for (const Point window : kWindows)
            m_user.CtrlClick(window);
        m_user.ChooseMenu(kMenu, L"Изменить высотную отметку");
        m_user.Panel().Item(kLevelField).PickItem(L"+0.900");
        // Taken before OK, while the command is still open and its marks are in view.
        Picture(m_user.Frame(), L"elevation-marks");
        m_user.Panel().Item(IDOK).Click();
        m_user.PressKey(VK_ESCAPE);
        m_say(L"Selected the windows and set their elevation mark to +0.900 (elevation-marks.png).");
    }

    void Export3D() const
    {
        const std::wstring folder = m_folder + L"\\3d";
        std::filesystem::create_directories(folder);
        m_user.ChooseMenu(kMenu, L"Создание 3D-конструкции");
        const Window dialog = driver::WaitForWindow(L"Создание 3D-конструкции");
        Picture(dialog, L"3d-dialog");
        dialog.Item(IDC_3D_EXPORT).Click();
        driver::ChooseFolder(folder);
        // Rows in the host's assembly list are the sign that the export has arrived; the message
        // below counts them.
        driver::WaitUntil([&] { return !m_host.Assembly().Rows().empty(); }, L"the assembly");
        m_say(L"Exported an assembly of " + std::to_wstring(m_host.Assembly().Rows().size()) +
              L" components into 3d/.");
    }

    void SavePlan() const
    {
        m_user.ChooseMenu(L"File", L"Save as...");
        driver::ChooseFiles({m_folder + L"\\plan.vsh"});
        // Brings the whole plan into the picture. The click then selects the upper door at (5500,
        // 3970), and the mouse moves to its base point.
        m_user.ChooseMenu(L"View", L"Show all");
        m_user.Click(kUpperDoor + Point{-500, -430});
        m_user.MoveTo(kUpperDoor);
        Picture(m_user.Frame(), L"plan");
        m_say(L"Saved the sheet with its " + std::to_wstring(m_host.Specification().Rows().size()) +
              L" specification entries (plan.vsh, plan.png).");
    }

    void ConvertSamples() const
    {
        const std::wstring list = WriteListOfSamples();
        m_user.ChooseMenu(L"Base_port", L"Run...");
        const Window dialog = driver::WaitForWindow(L"EDB-2-FDB");
        dialog.Item(IDC_BY_LIST).Click();
        driver::ChooseFiles({list});
        Picture(dialog, L"converter");
        dialog.Item(IDC_CONVERT).Click();
        // The Cancel button is enabled again when the conversion is over, and then serves to close
        // the dialog.
        driver::WaitUntil([&] { return dialog.Item(IDCANCEL).IsEnabled(); }, L"the conversion");
        dialog.Item(IDCANCEL).Click();
        m_say(L"Converted the samples: the Firebird database now holds " + CountConverted("PACKET") + L" bases, " +
              CountConverted("OBJECT") + L" objects and " + CountConverted("STANDARDSIZE") +
              L" standard sizes (converter.png).");
    }

    const standin::MainWindow& m_host;
    const User m_user;
    const std::wstring m_folder;
    const std::function<void(const std::wstring&)> m_say;
};

} // namespace

std::string Play(const std::wstring& folder, const std::function<void(const std::wstring&)>& say)
{
    // Declared before the tour, which keeps a reference to it. Both live until driver::Play
    // returns, as the two lambdas capture them by reference.
    standin::MainWindow host;
    const Tour tour(host, folder, say);
    return driver::Play([&] { host.Run(); }, [&] { tour.Play(); });
}

} // namespace tour
