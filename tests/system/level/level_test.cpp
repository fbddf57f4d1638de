/*
 * Runs the command that changes the level of selected objects, typing into its panel through
 * queued cursor events. SelectAt makes and selects objects with given marks, Play queues the
 * events and runs the command, and Levels reads the marks back from the stored records. The events
 * built by Type, Press and Expect do their work while the request is running, so their order in
 * the list is the order of the user's actions and of the checks between them.
 */
#include "platform/framework/archive.h"
#include "tests/support/system/fault_sweep.h"
#include "tests/support/system/system_test.h"

using standin::CursorEvent;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

namespace {

constexpr unsigned kLevelCommand = 6;
constexpr long kIncrement = 1234;
constexpr long kMark = 1235;

using Events = std::vector<CursorEvent>;

// Index 0 is the increment and index 1 the mark. With no panel shown, a page of two blank fields
// takes its place, so the lookup stays in range and a check fails on its values instead of
// crashing.
standin::PanelField Field(long id)
{
    return standin::ShownPanel().value_or(standin::PanelPage{.fields = {{}, {}}}).fields[id == kMark];
}

// The text is captured as a pointer and read when the event is played, so it has to outlive this
// call, as string literals do.
CursorEvent Type(long field, const wchar_t* text)
{
    return CursorEvent::Do([=] { EXPECT_TRUE(standin::TypeIntoPanel(field, text)); });
}

CursorEvent Press(standin::PanelButton button = standin::PanelButton::Confirm)
{
    return CursorEvent::Do([=] { EXPECT_TRUE(standin::PressPanelButton(button)); });
}

// Both fields are checked together, because typing into one may rewrite or clear the other.
CursorEvent Expect(const wchar_t* increment, const wchar_t* mark)
{
    return CursorEvent::Do([=] {
        EXPECT_EQ(Field(kIncrement).value, increment);
        EXPECT_EQ(Field(kMark).value, mark);
    });
}

class ChangeLevel : public SystemTest {
protected:
    /// Selects new objects that stand at these marks.
    void SelectAt(const std::vector<double>& levels)
    {
        m_objects.clear();
        for (const double level : levels) {
            ObjectBlob record;
            record.params.resize(13);
            record.level = level;
            CArchive archive;
            WriteObjectBlob(archive, record);
            // The file name is in mixed case here and in lower case in other tests; the command
            // has to take both for its own objects.
            m_objects.push_back(standin::AddMacro({{L"Plotix_Old.VLX", L"plotix_old", 1, archive.GetBytes()}}));
        }
        standin::Select(m_objects);
    }

    /// Runs the command, which has to take all the events.
    void Play(
        const Events& events, const std::function<void()>& script = [] {}) const
    {
        standin::QueueEvents(events);
        RunCommand(kLevelCommand, script);
        // Events left over would mean that the request ended too early, for instance at a move.
        EXPECT_EQ(standin::DiscardEvents(), 0);
    }

    std::vector<double> Levels() const
    {
        std::vector<double> levels;
        // Reads in the order of SelectAt, so results can be compared with the given marks one by
        // one, also for objects no longer valid or selected.
        for (const HostRef object : m_objects)
            levels.push_back(RecordOf(object).level);
        return levels;
    }

    std::vector<HostRef> m_objects;
};

TEST_F(ChangeLevel, PageOffersAnIncrementAndAMarkWithPresets)
{
    const std::vector<std::wstring> presets = {L"+0.300", L"+0.600", L"+0.900", L"+1.000", L"+1.200",
                                               L"+1.500", L"+1.800", L"+2.000", L"+2.400", L"+2.500",
                                               L"+3.000", L"+3.300", L"+3.600"};
    const standin::PanelPage expected{
        L"Плотикс V12",
        L"Изменить высотную отметку",
        {{kIncrement, L"&Приращение высотной отметки, м", L"Приращение высотной отметки, м", L"0.000", false, {}, 120},
         {kMark, L"&Высотная отметка, м", L"Высотная отметка, м", L"-0.500", true, presets, 120}}};
    SelectAt({-0.5});

    const auto look = [&] {
        EXPECT_EQ(standin::ShownPanel(), expected);
        const std::optional<standin::RequestInfo> request = standin::RunningRequest();
        ASSERT_TRUE(request.has_value());
        EXPECT_EQ(request->flag, 1);
        EXPECT_EQ(request->module, Library().Module());
        EXPECT_EQ(request->phantomKind, PhantomKind::RubberBand);
        EXPECT_EQ(request->phantomScale, 0.0);
        EXPECT_NE(request->panel, nullptr);
    };
    // The panel itself turns down an increment of 1000.5. A mark of the same size is accepted by
    // the panel and answered with a message box, as a later test shows.
    Play({CursorEvent::Do(look), Type(kMark, L"7"), CursorEvent::Do([&] {
              EXPECT_EQ(Field(kMark).items, presets);
              EXPECT_FALSE(standin::TypeIntoPanel(kIncrement, L"1000.5"));
          })});
}

TEST_F(ChangeLevel, MarksChangeByValueAndByIncrement)
{
    // With differing marks the mark field is blank, and typing into one field resets the other.
    // With a common mark the two are tied: from 1.5, an increment of 0.3 shows +1.800, and a mark
    // of 1.2 then shows 1.2 - 1.5 = -0.300. Marks 2.0 and 2.0009 are 0.9 mm apart and count as
    // common, so confirming untouched fields makes both 2.0, whereas 1.0 and 2.0 stay as they are.
    const struct {
        const char* what;
        std::vector<double> before;
        Events events;
        std::vector<double> after;
    } cases[] = {
        {"increment of different marks",
         {1.0, 1.0004, 1.5},
         {Expect(L"0.000", L""), Type(kIncrement, L"0.2"), Expect(L"0.200", L""), Press()},
         {1.2, 1.2004, 1.7}},
        {"a mark takes the place of an increment",
         {1.0, 1.5},
         {Type(kIncrement, L"0.2"), Type(kMark, L"+2.400"), Expect(L"0.000", L"+2.400"), Press()},
         {2.4, 2.4}},
        {"an increment takes the place of a mark",
         {1.0, 1.5},
         {Type(kMark, L"3"), Type(kIncrement, L"-1"), Expect(L"-1.000", L""), Press()},
         {0.0, 0.5}},
        {"with a common mark each field follows the other",
         {1.5, 1.5},
         {Type(kIncrement, L"0.3"), Expect(L"0.300", L"+1.800"), Type(kMark, L"1.2"), Expect(L"-0.300", L"+1.200"),
          Press()},
         {1.2, 1.2}},
        {"a typed comma is the decimal mark",
         {1.0, 1.0},
         {Type(kMark, L"1,5"), Expect(L"0.500", L"+1.500"), Press()},
         {1.5, 1.5}},
        {"a mark within a millimetre is common", {2.0, 2.0009}, {Expect(L"0.000", L"+2.000"), Press()}, {2.0, 2.0}},
        {"nothing typed", {1.0, 2.0}, {Press()}, {1.0, 2.0}},
        {"a click applies",
         {0.0},
         {Expect(L"0.000", L"0.000"), Type(kMark, L"1000"), CursorEvent::Click(5, 5)},
         {1000}},
        {"moves and other buttons do not end it, and cancelling changes nothing",
         {1.0},
         {Type(kMark, L"2"), CursorEvent::Move(1, 1), Press(standin::PanelButton::Other), CursorEvent::Cancel()},
         {1.0}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        SelectAt(test.before);
        Play(test.events);
        // Sums such as 1.0004 + 0.2 are not exact in binary, hence the tolerance. Pointwise also
        // fails when the two lists differ in length.
        EXPECT_THAT(Levels(), Pointwise(DoubleNear(1e-9), test.after));
    }
}

TEST_F(ChangeLevel, ConfirmingEndsTheRequest)
{
    SelectAt({1.0});
    // Play is not used, since it demands that no event is left. Here the cancel must stay in the
    // queue, which shows that the press alone ended the request.
    standin::QueueEvents({Press(), CursorEvent::Cancel()});
    RunCommand(kLevelCommand);
    EXPECT_EQ(standin::DiscardEvents(), 1);
}

TEST_F(ChangeLevel, TheSelectionEndsAtTheFirstObjectThatIsNoLongerValid)
{
    SelectAt({1.0, 1.0, 1.0});
    // The third object is still valid but comes after the invalid one, so it keeps its 1.0 too.
    // Once the first is invalid as well, nothing is left to change and the command only complains.
    ASSERT_TRUE(standin::MakeInvalid(m_objects[1]));
    Play({Type(kIncrement, L"0.5"), Press()});
    EXPECT_THAT(Levels(), ElementsAre(1.5, 1.0, 1.0));

    ASSERT_TRUE(standin::MakeInvalid(m_objects[0]));
    Play({}, [] { EXPECT_EQ(driver::AnswerMessageBox(), L"Не выделен ни один Плотикс!"); });
    EXPECT_THAT(Levels(), ElementsAre(1.5, 1.0, 1.0));
}

TEST_F(ChangeLevel, AnObjectWhoseRecordCannotBeReadIsLeftOut)
{
    SelectAt({1.5, 1.5});
    const HostRef damaged = standin::AddMacro({{L"plotix_old.vlx", L"plotix_old", 1, {1, 2, 3}}});
    // The damaged object stands first, yet unlike an invalid one it does not end the selection.
    // The other two still have the common mark 1.5, and its own bytes must not be rewritten.
    standin::Select({damaged, m_objects[0], m_objects[1]});
    Play({Expect(L"0.000", L"+1.500"), Type(kIncrement, L"0.5"), Press()});
    EXPECT_THAT(Levels(), ElementsAre(2.0, 2.0));
    EXPECT_THAT(standin::DataOf(damaged)->bytes, ElementsAre(1, 2, 3));

    standin::Select({damaged});
    Play({}, [] { EXPECT_EQ(driver::AnswerMessageBox(), L"Не выделен ни один Плотикс!"); });
}

TEST_F(ChangeLevel, MarkOutOfRangeIsRefusedAndThePreviousOneStaysInForce)
{
    // Runs once with a common mark and once with differing ones, as the two cases treat the
    // increment field differently. After the refusal the field shows -2.000 again, and that is the
    // value Press applies.
    for (const std::vector<double>& before : {std::vector{1.0, 1.0}, std::vector{1.0, 5.0}}) {
        SelectAt(before);
        Play({Type(kMark, L"-2"), Type(kMark, L"1000.5"),
              CursorEvent::Do([] { EXPECT_EQ(Field(kMark).value, L"-2.000"); }), Press()},
             [] { EXPECT_EQ(driver::AnswerMessageBox(), L"Значение выходит за границы диапазона -1000 ... 1000"); });
        EXPECT_THAT(Levels(), ElementsAre(-2.0, -2.0));
    }
}

TEST_F(ChangeLevel, OnlySelectedObjectsOfThisLibraryCount)
{
    const HostRef door = Place(samples::kDoor, {0, 0}, [](const ObjectDialog& dialog) { dialog.SetLevel(L"1"); });
    const HostRef unselected = standin::Copy(door, {2000, 0});
    const HostRef foreign = standin::AddMacro({{L"girder.vlx", L"girder", 1, {1, 2, 3}}});
    const HostRef line = standin::AddLine({0, 0}, {1, 1});
    const auto figures = standin::Figures();

    for (const auto& selection : {std::vector<HostRef>{}, {foreign, line}}) {
        standin::Select(selection);
        Play({}, [] { EXPECT_EQ(driver::AnswerMessageBox(), L"Не выделен ни один Плотикс!"); });
    }
    // The line and the other library's object come before the door, so they have to be skipped
    // without ending the selection. The common mark shown is the door's alone.
    standin::Select({line, foreign, door});
    Play({Expect(L"0.000", L"+1.000"), Type(kMark, L"3.3"), Press()});

    EXPECT_NEAR(RecordOf(door).level, 3.3, 1e-9);
    EXPECT_EQ(RecordOf(unselected).level, 1.0);
    EXPECT_THAT(standin::DataOf(foreign)->bytes, ElementsAre(1, 2, 3));
    EXPECT_EQ(standin::SpecEntriesOf(door).size(), 1u);
    // A new level changes the record but redraws nothing, so the figures of the whole sheet must
    // equal those taken before.
    EXPECT_EQ(standin::Figures(), figures);
}

TEST_F(ChangeLevel, AnyFailingHostCallLeavesEachMarkAsItWasOrRight)
{
    SelectAt({7.0});
    const auto prepare = [&] {
        SelectAt({1.0, 2.0});
        // Type and Press are not used here, because they expect success, and with a failing host
        // call the panel may refuse. The results are ignored on purpose; the check looks at the
        // stored marks.
        standin::QueueEvents({CursorEvent::Do([] {
            standin::TypeIntoPanel(kIncrement, L"0.5");
            standin::PressPanelButton();
        })});
    };
    // A failure may stop the command between two objects, so each mark is judged by itself: the
    // old value or the full new one, nothing else. When no call failed, both must be new.
    const auto check = [&] {
        if (standin::LastFailedCall().empty())
            EXPECT_THAT(Levels(), ElementsAre(1.5, 2.5));
        else
            EXPECT_THAT(Levels(), ElementsAre(testing::AnyOf(1.0, 1.5), testing::AnyOf(2.0, 2.5)));
    };
    SweepHostCalls({.prepare = prepare, .run = [&] { RunCommand(kLevelCommand, ConfirmAll); }, .check = check});
}

} // namespace
