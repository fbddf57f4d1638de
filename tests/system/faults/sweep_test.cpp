// The main flows again and again, each time with another of their host calls failing.
#include "sdk/plotix.h"
#include "standin/host/steering_automation.h"
#include "tests/support/system/system_test.h"

#include <numeric>
#include <set>

using namespace standin;
using testing::IsEmpty;

namespace {

using Flow = std::function<void()>;

using Log = std::vector<std::string>;
/// Picks the calls to fail, by their numbers from 1.
using Coverage = std::function<std::vector<int>(const Log&)>;

std::vector<int> EveryCall(const Log& log)
{
    std::vector<int> numbers(log.size());
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

/// For flows that open the dialog on every try, which takes long: the first call of each name, from `start` on.
Coverage EachNameFrom(const std::string& start)
{
    return [start](const Log& log) {
        std::set<std::string> seen;
        std::vector<int> numbers;
        for (auto call = std::ranges::find(log, start); call != log.end(); ++call)
            if (seen.insert(*call).second)
                numbers.push_back(call - log.begin() + 1);
        return numbers;
    };
}

/// Presses OK wherever it is offered, and Cancel where it is not.
void Confirm()
{
    for (driver::Settle(); !driver::OpenWindows().empty(); driver::Settle()) {
        const HWND window = driver::OpenWindows().front().Handle();
        const HWND ok = GetDlgItem(window, IDOK);
        driver::Window(IsWindowEnabled(ok) ? ok : GetDlgItem(window, IDCANCEL)).Click();
    }
}

class Faults : public SystemTest {
protected:
    Faults()
    {
        AddLine({-500, -500}, {500, -500});
        Insert(L"doors", {5000, 0});
        m_bystanders = SheetState::Now();
    }

    HostRef Insert(const std::wstring& base, Point at) const
    {
        const std::wstring library = StageFolder() + L"\\libs\\plotix\\bases\\" + base + L'\\' + base + L".vgl";
        return Library().Export<decltype(pxInsertMacroPX_2010)>("pxInsertMacroPX_2010")(library.c_str(), 0, 0, 0, at.x,
                                                                                        at.y, 0.0, 30.0, 0);
    }

    /// What has come into the sheet since the start.
    std::vector<HostRef> Added() const
    {
        std::vector<HostRef> added = SheetObjects(ObjectType::All, m_bystanders.document);
        std::erase_if(added, [&](HostRef object) { return std::ranges::count(m_bystanders.objects, object) > 0; });
        return added;
    }

    /// `prepare` runs before each try with nothing failing; `check` runs after it.
    void Sweep(const Coverage& coverage, const Flow& prepare, const Flow& flow, const Flow& check)
    {
        const std::vector<Figure> expected = Rehearse(prepare, flow);
        const std::vector<int> calls = coverage(m_log);
        ASSERT_FALSE(expected.empty() || calls.empty());

        for (const int nth : calls) {
            SCOPED_TRACE("call " + std::to_string(nth) + ", " + m_log[nth - 1]);
            prepare();
            FailCall(nth);
            flow();
            StopFailing();
            DiscardEvents();
            check();
            ExpectNoHarm();
        }
        EXPECT_EQ(Rehearse(prepare, flow), expected);
    }

    /// Runs the flow undisturbed, notes its calls and gives what it drew.
    std::vector<Figure> Rehearse(const Flow& prepare, const Flow& flow)
    {
        prepare();
        StartCallLog();
        flow();
        m_log = TakeCallLog();
        const std::vector<Figure> drawn = Added().size() == 1 ? Figures(Added().front()) : std::vector<Figure>();
        ExpectNoHarm();
        return drawn;
    }

    void ExpectNoHarm()
    {
        EXPECT_THAT(LeftOpen(), IsEmpty());
        EXPECT_FALSE(IsApplicationQuiet() && LastFailedCall().find("Quiet") == std::string::npos);
        EXPECT_EQ(CurrentDocument(), m_bystanders.document);
        EXPECT_LE(Added().size(), 1u);
        for (const HostRef object : Added()) {
            EXPECT_NO_THROW(RecordOf(object));
            Delete(object);
        }
        // An entry that the host refused to bind stays in the document by itself.
        SheetState now = SheetState::Now();
        std::erase_if(now.specification, [](const SpecEntry& entry) { return entry.object == 0; });
        EXPECT_TRUE(now == m_bystanders);
    }

    void SweepPlacing(const driver::Texts& path, const std::wstring& mode, const std::vector<CursorEvent>& events)
    {
        // The dialog remembers the object and the mode.
        Designer::Insert(path, mode, {});
        const auto place = [&] { RunCommand(IDM_OBJECT, Confirm); };
        Sweep(
            EachNameFrom("PrepareInteractiveInput"), [&] { QueueEvents(events); }, place, [] {});
    }

private:
    SheetState m_bystanders;
    Log m_log;
};

TEST_F(Faults, InsertingByExport)
{
    HostRef result = 0;
    Sweep(
        EveryCall, [] {},
        [&] {
            result = Insert(L"doors", {0, 0});
        },
        [&] { EXPECT_EQ(Added(), result != 0 ? std::vector{result} : std::vector<HostRef>()); });
}

TEST_F(Faults, TakingOverAMirroring)
{
    HostRef door = 0;
    const auto prepare = [&] {
        door = Insert(L"doors", {0, 0});
        Mirror(door, {1000, 0}, {1000, 1});
    };
    Sweep(
        EveryCall, prepare, [&] { HotPointSession::Open(Library(), door); }, [&] { EXPECT_TRUE(Exists(door)); });
}

TEST_F(Faults, PlacingByAPoint)
{
    SweepPlacing(samples::kColumn, ObjectDialog::kByPoint, {CursorEvent::Move(1, 1), CursorEvent::Click(2, 2)});
}

TEST_F(Faults, PlacingByAPointAndAnAngle)
{
    SweepPlacing(samples::kDoor, ObjectDialog::kByPointAndAngle,
                 {CursorEvent::Move(1, 1), CursorEvent::Click(2, 2, 45)});
}

TEST_F(Faults, PlacingByTwoPoints)
{
    SweepPlacing(samples::kWall, ObjectDialog::kByTwoPoints,
                 {CursorEvent::Click(0, 0), CursorEvent::Move(500, 0), CursorEvent::Click(0, 1500)});
}

TEST_F(Faults, Editing)
{
    HostRef wall = 0;
    Sweep(
        EachNameFrom("GetActiveDocument2D"),
        [&] {
            wall = Insert(L"walls", {0, 0});
        },
        [&] { Drive([&] { Library().Edit(wall); }, Confirm); }, [&] { EXPECT_EQ(Added().size(), 1u); });
}

TEST_F(Faults, RoundsOfWorkLeaveNothingBehind)
{
    const auto round = [&] {
        const HostRef wall = Edit(PlaceBetween(samples::kWall, {0, 0}, {1000, 0}));
        Mirror(wall, {0, 0}, {0, 1});
        Delete(Drag(wall, samples::kMovingEnd, {-1500, 0}));
        Delete(Insert(L"doors", {0, 0}));
        Designer::Insert(samples::kDoor, ObjectDialog::kByPoint, {CursorEvent::Move(1, 1), CursorEvent::Cancel()});
        return std::tuple(LiveEntities(), LiveArrays(), LiveInterfaces());
    };

    const auto afterFirst = round();
    EXPECT_EQ(round(), afterFirst);
    ExpectNoHarm();
}

} // namespace
