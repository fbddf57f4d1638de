/*
 * Plays scripted cursor events through the host's requests and checks what is left on the sheet. A
 * helper queues the events and starts a request; the host then calls the callback, which draws,
 * places or stores objects as a library does. An object stays only if it was stored at a click,
 * while phantoms and rubber bands go. The editing tests add the rule that the first object to stay
 * takes the place of the one being edited.
 */
#include "tests/standin/host/core/fixture.h"

namespace {

using Event = CursorEvent;

/// Moves the phantom to the cursor, stores it and renews its specification entry, on every event.
int __stdcall FollowCursor(int, double* x, double* y, double* angle, cCursorRequest*, cPhantom* phantom, int)
{
    const HostRef macro = Members(phantom->group)[0];
    SetMacroPlacement(macro, *x, *y, *angle, PlacementKind::Absolute);
    // Stores on moves as well as on clicks. The host must therefore decide by the event, and not
    // by the store alone, whether the object stays.
    Store(macro);
    // The callback runs once per event, and without this check each run would add another entry
    // for the same object.
    if (SpecEntriesOf(macro).empty())
        Specify(macro, L"new");
    return 1;
}

int PlaceByPointAndAngle(const std::vector<Event>& events)
{
    QueueEvents(events);
    cCursorRequest request;
    request.placementCallback = FollowCursor;
    cPhantom phantom{.kind = PhantomKind::Group, .group = DrawTemporaryLine().group};
    double x = 0, y = 0, angle = 0;
    return RequestPlacement(&request, &x, &y, &angle, &phantom, nullptr);
}

/// Shows a rubber band from the first click, and stores a line at the second.
int __stdcall Stretch(int, double* x, double* y, cCursorRequest*, cPhantom* phantom, int moving)
{
    // Static, because the first click has to last from one call to the next. It isn't tied to a
    // request and is cleared only by the second click.
    static std::optional<Point> first;
    if (!first) {
        if (!moving)
            first = {*x, *y};
        return 1;
    }
    const Drawn drawn = DrawTemporaryLine(*first, {*x, *y});
    // Giving 0 at the click takes the band away, so that the stored line isn't dropped as a mere
    // phantom.
    phantom->rubberBand = moving ? drawn.group : 0;
    if (!moving) {
        Store(drawn.macro);
        first.reset();
    }
    return 1;
}

int RequestWithRubberBand(PointCallback callback, const std::vector<Event>& events, IUnknown* panel = nullptr)
{
    QueueEvents(events);
    cCursorRequest request;
    request.pointCallback = callback;
    cPhantom phantom{.kind = PhantomKind::RubberBand};
    double x = 0, y = 0;
    return RequestPoint(&request, &x, &y, &phantom, panel);
}

} // namespace

TEST(HostRequests, AClickKeepsTheObjectAndEndsTheRequest)
{
    const auto look = [] {
        // The callback has already stored the macro object at the move, yet it is still only a
        // phantom and not on the sheet.
        EXPECT_THAT(SheetObjects(), IsEmpty());
        EXPECT_THAT(Figures(Phantom())[0].points[0], IsAt(1, 2));
    };
    EXPECT_TRUE(PlaceByPointAndAngle({Event::Move(1, 2), Event::Do(look), Event::Click(5, 6, 90), Event::Move(0, 0)}));

    ASSERT_THAT(SheetObjects(), SizeIs(1));
    // The phantom's line is 100 long and is turned by 90 degrees about the click, so it runs
    // straight up from (5, 6).
    EXPECT_THAT(Figures()[0].points, ElementsAre(IsAt(5, 6), IsAt(5, 106)));
    EXPECT_THAT(SpecEntries(), ElementsAre(Field(&SpecEntry::object, SheetObjects()[0])));
    // The move queued after the click was never taken, which shows that the click ended the
    // request.
    EXPECT_EQ(DiscardEvents(), 1);
    EXPECT_EQ(Phantom(), 0);
    EXPECT_THAT(LeftOpen(), IsEmpty());
}

TEST(HostRequests, WithoutAStoredClickNothingStays)
{
    const int entities = LiveEntities();

    EXPECT_FALSE(PlaceByPointAndAngle({Event::Move(1, 2), Event::Cancel()}));
    // Running out of events ends the request in the same way as a cancel.
    EXPECT_FALSE(PlaceByPointAndAngle({Event::Move(1, 2)}));
    // The first write belongs to the move and the second to the click. The click still ends the
    // request with success, but the object was not stored and so goes.
    FailCall("WriteLibraryObjectData", 2);
    EXPECT_TRUE(PlaceByPointAndAngle({Event::Move(1, 2), Event::Click(1, 2)}));
    // Even a request that fails at once must drop the phantom group it was given, or the count
    // below would be higher.
    FailCalls("RequestPlacement");
    EXPECT_FALSE(PlaceByPointAndAngle({Event::Click(1, 2)}));

    EXPECT_THAT(SpecEntries(), IsEmpty());
    EXPECT_EQ(LiveEntities(), entities);
}

TEST(HostRequests, TwoPointsGoOnUntilCancelledAndRubberBandsNeverStay)
{
    const int entities = LiveEntities();
    // Taken while the first band is shown. The same count after the next move proves that the new
    // band replaced the old one.
    int withOneBand = 0;
    RequestWithRubberBand(Stretch, {Event::Click(0, 0), Event::Move(1, 0),
                                    Event::Do([&] { withOneBand = LiveEntities(); }), Event::Move(2, 0),
                                    Event::Do([&] { EXPECT_EQ(LiveEntities(), withOneBand); }), Event::Click(3, 0),
                                    Event::Click(0, 5), Event::Click(4, 5), Event::Click(7, 7), Event::Move(8, 8)});

    // Five clicks make two pairs. The fifth opens a third line, whose band is shown at the last
    // move and goes when the events run out.
    ASSERT_THAT(Figures(), SizeIs(2));
    EXPECT_THAT(Figures()[0].points, ElementsAre(IsAt(0, 0), IsAt(3, 0)));
    EXPECT_THAT(Figures()[1].points, ElementsAre(IsAt(0, 5), IsAt(4, 5)));
    for (const HostRef object : SheetObjects())
        Delete(object);
    EXPECT_EQ(LiveEntities(), entities);
}

TEST(HostRequests, TheRecordsAreReportedAsTheLibraryFilledThem)
{
    std::optional<RequestInfo> seen;
    // The request is looked at from inside, because it is over by the time RequestPoint returns.
    QueueEvents({Event::Do([&] { seen = RunningRequest(); })});
    cCursorRequest request;
    request.flag = 1;
    request.module = GetModuleHandleW(nullptr);
    cPhantom phantom{.kind = PhantomKind::Group, .scale = 0.5, .group = DrawTemporaryLine().group};
    double x = 0, y = 0;
    RequestPoint(&request, &x, &y, &phantom, nullptr);

    ASSERT_TRUE(seen.has_value());
    EXPECT_FALSE(seen->wantsAngle);
    EXPECT_EQ(seen->flag, 1);
    EXPECT_EQ(seen->module, GetModuleHandleW(nullptr));
    EXPECT_EQ(seen->phantomKind, PhantomKind::Group);
    EXPECT_EQ(seen->phantomScale, 0.5);
}

TEST(HostRequests, ATemporaryGroupNeverEndedGoesWithItsEventOrCommandButIsHeldAgainstTheLibrary)
{
    const int entities = LiveEntities();
    const PointCallback forgetful = [](int, double*, double*, cCursorRequest*, cPhantom*, int) __stdcall->int
    {
        BeginGroup(GroupKind::Temporary);
        DrawLineSegment(0, 0, 1, 1, LineStyle::Main);
        return 1;
    };
    // Each of the two events leaves its own group open, and each is recorded and cleared
    // separately.
    RequestWithRubberBand(forgetful, {Event::Move(1, 0), Event::Move(2, 0)});
    EXPECT_THAT(LeftOpen(), ElementsAre("temporary group never ended", "temporary group never ended"));
    EXPECT_EQ(LiveEntities(), entities);

    // A group that is ended is the host's to drop.
    host::MakeEmptyGroup(GroupKind::Temporary);
    BeginGroup(GroupKind::Temporary);
    DrawLineSegment(0, 0, 1, 1, LineStyle::Main);
    // No request is running here, so it is the end of the command that clears the open group. The
    // group ended above adds no entry.
    EndCommand();
    EXPECT_THAT(LeftOpen(), ElementsAre("temporary group never ended", "temporary group never ended",
                                        "temporary group never ended"));
    EXPECT_EQ(LiveEntities(), entities);
}

TEST(HostRequests, WithAPanelAClickOrTheCallbackEndsTheRequest)
{
    // Static, so that the lambda can read it without a capture and still convert to a plain
    // function pointer.
    static bool done = false;
    const PointCallback untilDone = [](int, double*, double*, cCursorRequest*, cPhantom*, int) __stdcall->int
    {
        return !done;
    };
    // The host only passes the panel on.
    auto* const panel = reinterpret_cast<IUnknown*>(&done);

    // With a panel one click is enough to end the request, which leaves the cancel in the queue.
    EXPECT_TRUE(RequestWithRubberBand(untilDone, {Event::Click(0, 0), Event::Cancel()}, panel));
    EXPECT_EQ(DiscardEvents(), 1);
    // Once done is set, the callback's 0 ends the request before the click is taken, and the
    // result is false.
    EXPECT_FALSE(RequestWithRubberBand(untilDone, {Event::Do([] { done = true; }), Event::Click(0, 0)}, panel));
    EXPECT_EQ(DiscardEvents(), 1);
}

TEST(HostEditing, TheFirstObjectThatStaysReplacesTheEditedOne)
{
    const HostRef edited = AddMacro();
    Specify(edited, L"old");
    const HostRef onTop = AddLine({0, 0}, {1, 1});
    Select({edited});
    SetObjectToEdit(edited);
    ASSERT_EQ(GetActiveLibraryObject(), edited);

    // Nothing is clicked, so the edited object must survive although the callback stored its
    // phantom at the move.
    PlaceByPointAndAngle({Event::Move(1, 2)});
    EXPECT_THAT(SheetObjects(), ElementsAre(edited, onTop));

    RequestWithRubberBand(Stretch, {Event::Click(0, 0), Event::Click(1, 0), Event::Click(0, 0), Event::Click(2, 0)});
    EXPECT_FALSE(Exists(edited));
    // The first line takes over the edited object's place below onTop. The second is an ordinary
    // new object and goes to the end.
    EXPECT_THAT(SheetObjects(), ElementsAre(ObjectToEdit(), onTop, _));
    // The selection passes to the successor, while the old specification entry goes with the
    // object it belonged to.
    EXPECT_THAT(Selection(), ElementsAre(ObjectToEdit()));
    EXPECT_THAT(SpecEntries(), IsEmpty());
}

TEST(HostEditing, AnObjectThatTheLibraryNeverLearntOfIsNotReplaced)
{
    const HostRef edited = AddMacro();
    SetObjectToEdit(edited);
    // A library that never got the edited object's reference can't mean to replace it, so what it
    // stores is added as a new object.
    FailCalls("GetActiveLibraryObject");
    ASSERT_EQ(GetActiveLibraryObject(), 0);

    const Drawn drawn = DrawTemporaryLine();
    Store(drawn.macro);
    EndLibraryOperation();

    EXPECT_THAT(SheetObjects(), ElementsAre(edited, drawn.macro));
    EXPECT_THAT(Members(drawn.group), ElementsAre(drawn.macro));
}

TEST(HostEditing, OnlyTheFirstObjectThatStaysReplacesTheEditedOne)
{
    const HostRef edited = AddMacro();
    SetObjectToEdit(edited);
    // Asking for the object is what makes the next stored object its successor.
    ASSERT_EQ(GetActiveLibraryObject(), edited);

    // Storing the successor again stores into it.
    const Drawn first = DrawTemporaryLine();
    ASSERT_TRUE(Store(first.macro));
    ASSERT_TRUE(Store(first.macro));
    EXPECT_THAT(SheetObjects(), ElementsAre(first.macro));

    // Any other object is a new one, even when the library asks for the edited object again.
    ASSERT_EQ(GetActiveLibraryObject(), first.macro);
    const Drawn second = DrawTemporaryLine({0, 5}, {1, 5});
    ASSERT_TRUE(Store(second.macro));
    EXPECT_THAT(SheetObjects(), ElementsAre(first.macro, second.macro));
    EXPECT_EQ(ObjectToEdit(), first.macro);
    // The pair is reported once, although the successor was stored twice and a second object
    // followed. Taking the list empties it.
    EXPECT_THAT(TakeReplacements(), ElementsAre(Replacement{edited, first.macro}));
    EXPECT_THAT(TakeReplacements(), IsEmpty());
}
