/*
 * Fixes the rules of the host's objects: how long references live, what iterators visit, what
 * closing or deleting takes along, how placements combine and how calls are made to fail. The
 * tests act through the functions a library calls and then look at the sheet through helpers such
 * as SheetObjects, Figures and SpecEntries. Two logs matter throughout: Refusals holds calls that
 * the host turned down, and LeftOpen holds what was opened and not properly closed. LiveEntities,
 * taken before and after, shows whether anything was left behind.
 */
#include "tests/standin/host/core/fixture.h"

TEST(HostObjects, AStaleReferenceFailsAndIsNeverUsedAgain)
{
    const HostRef line = DrawLineSegment(0, 0, 1, 1, LineStyle::Main);
    ASSERT_TRUE(DeleteDocObject(line));

    // If the host gave the number out again, a library that kept the old reference would silently
    // change the wrong object.
    EXPECT_NE(DrawLineSegment(0, 0, 1, 1, LineStyle::Main), line);
    // Asking whether a reference is valid is a fair question even for a deleted object, so it adds
    // no refusal. The four calls after it each add one.
    EXPECT_FALSE(IsObjectValid(line));
    EXPECT_THAT(Refusals(), IsEmpty());
    EXPECT_FALSE(DeleteDocObject(line));
    EXPECT_FALSE(RotateObject(line, 0, 0, 90));
    EXPECT_EQ(GetObjectViewNumber(line), host::kNoView);
    EXPECT_EQ(OpenObjectIterator(ObjectType::All, line), 0);
    EXPECT_THAT(Refusals(), ElementsAre(StartsWith("DeleteDocObject"), _, _, StartsWith("OpenObjectIterator")));
    EXPECT_THAT(LeftOpen(), IsEmpty());
}

TEST(HostObjects, IteratorsWalkTheCurrentViewAndSkipWhatHasGone)
{
    const HostRef inFirstView = AddLine({0, 0}, {1, 0});
    // The new view becomes the current one, so the line drawn before it is missing from the plain
    // walks below.
    AddView(0.01);
    const HostRef a = AddLine({0, 0}, {1, 0});
    const HostRef macro = AddMacro();
    const HostRef b = AddLine({0, 0}, {1, 0});
    DrawTemporaryLine();
    Select({b, inFirstView});

    EXPECT_THAT(host::Objects().ToVector(), ElementsAre(a, macro, b));
    EXPECT_THAT(host::Objects(ObjectType::Macro).ToVector(), ElementsAre(macro));
    EXPECT_THAT(host::Objects(ObjectType::View).ToVector(), ElementsAre(GetViewByNumber(0), GetViewByNumber(1)));
    // The selection is walked in the order of selecting and across views, unlike the objects of
    // the sheet.
    EXPECT_THAT(host::Objects(ObjectType::Selection).ToVector(), ElementsAre(b, inFirstView));
    cViewParameters view;
    host::GetParameters(GetViewByNumber(GetObjectViewNumber(host::kCurrent)), view);
    EXPECT_EQ(double{view.scale}, 0.01);

    std::vector<HostRef> seen;
    for (const HostRef object : host::Objects()) {
        seen.push_back(object);
        // The first pass deletes the macro object before the walk gets to it, so the iterator has
        // to step from a straight to b.
        Delete(macro);
    }
    EXPECT_THAT(seen, ElementsAre(a, b));
}

TEST(HostObjects, AnObjectThatIsNoLongerValidStaysInTheWalks)
{
    const HostRef a = AddLine({0, 0}, {1, 0});
    const HostRef b = AddMacro();
    const HostRef c = AddLine({0, 0}, {1, 0});
    const HostRef gone = AddLine({0, 0}, {1, 0});
    Delete(gone);
    // Invalid isn't the same as deleted: b answers 0 to IsObjectValid but stays on the sheet and
    // can still be rotated. A deleted object can't be made invalid.
    ASSERT_TRUE(MakeInvalid(b));
    EXPECT_FALSE(MakeInvalid(gone));

    EXPECT_THAT(std::vector({IsObjectValid(a), IsObjectValid(b), IsObjectValid(c)}), ElementsAre(1, 0, 1));
    EXPECT_THAT(host::Objects().ToVector(), ElementsAre(a, b, c));
    // This walk stops at the first invalid object and so loses c as well, although c is valid. A
    // loop that has to reach everything can't end on validity.
    EXPECT_THAT(host::ObjectsWhileValid().ToVector(), ElementsAre(a));
    EXPECT_THAT(host::ObjectsWhileValid(ObjectType::Macro).ToVector(), IsEmpty());
    EXPECT_TRUE(RotateObject(b, 0, 0, 90));
    EXPECT_EQ(SheetObjects(), (std::vector{a, b, c}));
    EXPECT_THAT(Refusals(), IsEmpty());
}

TEST(HostObjects, ClosingADocumentFreesAllOfItAndReturnsToThePreviousOne)
{
    NewSheet();
    const HostRef sheet = NewSheet();
    NewSheet();
    // The middle sheet is made current, so that returning to it differs from returning to the
    // newest or the first.
    MakeCurrent(sheet);
    const int entities = LiveEntities();

    const cDocumentRecord record(L"scratch");
    const HostRef scratch = OpenHostDocument(&record);
    EXPECT_EQ(GetActiveDocument2D(), scratch);
    // Also writes test.vgl, from which the insertion below is loaded. Together these lines give
    // the document objects, a layer, an attribute, a definition and a temporary group, all of
    // which must be gone from the count after the close.
    InsertText("var W, 1\nlayer 3\npoint 0, 0, 2\nattr 5, 1");
    const cFragmentPlacement placement;
    const std::wstring fragment = StageFolder() + L"\\test.vgl|f";
    EXPECT_NE(GetInsertionVariables(InsertFragment(LoadFragmentDefinition(fragment.c_str(), L"n"), 0, &placement)), 0);
    Specify(DrawTemporaryLine().macro, L"text");
    BeginGroup(GroupKind::Model);
    BeginMacroObject();
    CreateSpecObject(L"graphic.lyt", 1, 20, 0);
    EXPECT_THAT(LeftOpen(), ElementsAre("hidden document", "open group", "open macro object", "specification object",
                                        "temporary group"));

    // What was still open goes with the document, but is held against the library.
    ASSERT_TRUE(CloseHostDocument(scratch));
    EXPECT_EQ(GetActiveDocument2D(), sheet);
    EXPECT_EQ(LiveEntities(), entities);
    EXPECT_THAT(LeftOpen(), ElementsAre("open group at a close", "open macro object at a close",
                                        "open specification object at a close"));
}

TEST(HostObjects, WhatIsDeletedWhileOpenGoesButIsHeldAgainstTheLibrary)
{
    const HostRef group = BeginGroup(GroupKind::Temporary);
    BeginMacroObject();
    CreateSpecObject(L"graphic.lyt", 1, 20, 0);
    // The open macro object is already a member of its group, so deleting the group takes it
    // along, and with it the specification object linked to it.
    LinkSpecObject(Members(group).at(0));
    EXPECT_TRUE(DeleteDocObject(group));
    // Detaching a group that is still open is recorded in the same words, hence the two equal
    // entries below.
    EXPECT_TRUE(DetachGroup(BeginGroup(GroupKind::Model)));

    EXPECT_THAT(SpecEntries(), IsEmpty());
    EXPECT_THAT(LeftOpen(), ElementsAre("open group deleted", "open group deleted", "open macro object deleted",
                                        "open specification object deleted"));
}

TEST(HostObjects, TheBufferCarriesADrawingBetweenDocumentsOnce)
{
    const cDocumentRecord record(L"scratch");
    const HostRef scratch = OpenHostDocument(&record);
    ASSERT_TRUE(PutGroupToBuffer(InsertText("line 1, 2, 3, 4")));
    // The buffer has to hold a copy of its own, as the document the drawing came from is gone
    // before the drawing is fetched.
    CloseHostDocument(scratch);

    const HostRef group = GetGroupFromBuffer();
    ASSERT_THAT(Figures(group), SizeIs(1));
    EXPECT_THAT(Figures(group)[0].points, ElementsAre(IsAt(1, 2), IsAt(3, 4)));
    // What comes from the buffer is a temporary group, not yet part of the sheet. Fetching empties
    // the buffer, so a second fetch gives 0.
    EXPECT_THAT(SheetObjects(), IsEmpty());
    EXPECT_EQ(GetGroupFromBuffer(), 0);
}

TEST(HostObjects, AMacroObjectTakesAGroupInDrawingOrderAndWhereItLies)
{
    const HostRef group = InsertText("line 0, 0, 10, 0\nfill 1, 2, 3, 0, 0, 1, 0, 1, 1");
    const HostRef fill = host::Objects(ObjectType::Fill, group).First();
    // The fill was drawn after the line and now lies behind it, so the macro object must list it
    // first.
    ASSERT_TRUE(SetDrawOrder(fill, group, DrawOrder::Behind));
    BeginMacroObject();
    const HostRef macro = EndMacroObject();
    // The macro object is moved and turned before it takes the group. Its placement must not carry
    // the new parts along: read in its own frame, the line's end (10, 0) would land on (5, 15).
    SetMacroPlacement(macro, 5, 5, 90, PlacementKind::Absolute);

    ASSERT_TRUE(AddObjectToMacro(macro, group));
    EXPECT_THAT(SheetObjects(), ElementsAre(macro));
    EXPECT_THAT(Members(group), IsEmpty());
    ASSERT_THAT(Figures(), ElementsAre(Field(&Figure::type, ObjectType::Fill), _));
    EXPECT_THAT(Figures()[1].points, ElementsAre(IsAt(0, 0), IsAt(10, 0)));
    EXPECT_FALSE(AddObjectToMacro(macro, macro));
}

TEST(HostObjects, ARelativePlacementIsInTheMacroObjectsOwnFrame)
{
    const HostRef macro = AddMacro();
    SetMacroPlacement(macro, 90, 45, 0, PlacementKind::Absolute);
    // Seen from (100, 50) the origin lies at (-10, -5). A quarter turn makes that (5, -10), which
    // gives (105, 40).
    RotateObject(macro, 100, 50, 90);
    EXPECT_EQ(PlacementOf(macro), (Placement{{105, 40}, 90}));

    // The step (10, 0) is taken along the object's own axis, which points up after the quarter
    // turn. So y grows by 10, and the angles add up to 120.
    SetMacroPlacement(macro, 10, 0, 30, PlacementKind::Relative);
    EXPECT_EQ(PlacementOf(macro), (Placement{{105, 50}, 120}));
}

TEST(HostObjects, HalfATurnAndMirroredPartsEqualTheHostsMirroring)
{
    const HostRef macro = DrawTemporaryLine({10, 20}, {100, 50}).macro;
    SetMacroPlacement(macro, 300, 0, 30, PlacementKind::Absolute);
    const std::vector<Point> before = Figures(macro)[0].points;
    // Mirroring in the vertical line x = 1000 turns x into 2000 - x and leaves y alone.
    const auto isMirrored = ElementsAre(IsAt(2000 - before[0].x, before[0].y), IsAt(2000 - before[1].x, before[1].y));

    ASSERT_TRUE(Mirror(macro, {1000, 0}, {1000, 1}));
    EXPECT_THAT(Figures(macro)[0].points, isMirrored);

    double x, y, angle;
    int mirrored = 0;
    ASSERT_TRUE(GetMacroPlacementEx(macro, &x, &y, &angle, 0, &mirrored));
    EXPECT_TRUE(mirrored);
    // Drops the mirrored flag and adds half a turn instead, which sends (x, y) to (-x, -y).
    // Mirroring the part in the macro object's own x axis, as the edit mode allows, then leaves
    // (-x, y), the same as before.
    SetMacroPlacementEx(macro, x, y, angle + 180, 0, false);
    const host::EditModeScope editMode;
    MirrorObject(Members(macro)[0], 0, 0, 1, 0);
    EXPECT_THAT(Figures(macro)[0].points, isMirrored);
}

TEST(HostObjects, ExtentsFollowCurvesScalingAndHiddenLayers)
{
    // The arc passes 90 and 180 degrees, so its top and left come from the curve and not from its
    // ends: 10 * 3 = 30 and -10 * 2 = -20. The line would reach x = 1000 after scaling, but its
    // layer is hidden.
    const HostRef group = InsertText("arc 0, 0, 10, 45, 200\nlayer 2\nline 0, 0, 500, 0");
    ASSERT_TRUE(host::SetParameters(SetCurrentLayer(2), LayerState::Hidden, ParameterKind::State));
    BeginTransformation(0, 0, 0, 2, 3);
    TransformObject(group);
    EndTransformation();

    cHostRect rect;
    ASSERT_TRUE(GetObjectBoundingRect(group, &rect));
    EXPECT_THAT((Point{rect.x1, rect.y1}), IsAt(-20, 30 * Direction(200).y));
    EXPECT_THAT((Point{rect.x2, rect.y2}), IsAt(20 * Direction(45).x, 30));
    EXPECT_FALSE(GetObjectBoundingRect(host::MakeEmptyGroup(GroupKind::Model), &rect));
}

TEST(HostObjects, ValuesAreReadWithinTheCallersBuffers)
{
    const HostRef line = AddLine({0, 0}, {1, 0});
    AddAttribute(line, 7, 2.5);
    AddAttribute(line, 8, std::wstring(L"Длина"));
    const auto [attribute, owner] = host::Attributes(host::kCurrent, 8).First();
    EXPECT_EQ(owner, line);

    char narrow[] = "......";
    // The size counts characters and no terminator is added: three bytes of code page 1251 are
    // written, and the dots after them stay.
    ASSERT_TRUE(ReadAttributeValue(attribute, 0, 0, narrow, 3));
    EXPECT_STREQ(narrow, "\xC4\xEB\xE8...");
    wchar_t wide[] = L"......";
    ASSERT_TRUE(ReadAttributeText(attribute, 0, 0, 0, wide, 5));
    EXPECT_STREQ(wide, L"Длина.");

    const host::OwnedArray array(CreateDynamicArray(ArrayType::UserItems));
    cHostArrayItem item;
    // A record whose size differs from that of the array's items is refused, as is an index past
    // the end.
    cInsertionVariable otherSize;
    EXPECT_TRUE(host::AppendItem(array.Get(), item));
    EXPECT_FALSE(host::GetItem(array.Get(), 1, item));
    EXPECT_FALSE(host::GetItem(array.Get(), 0, otherSize));
}

TEST(HostSpecification, EntriesAreFoundByStyleWhileBoundAndGoWithTheirObject)
{
    const HostRef macro = AddMacro();
    const HostRef other = AddMacro();
    Specify(other, L"other");
    // The library's name differs only in case from the one used for the other object. Both count
    // as one style, so the document has two styles and not three.
    const HostRef first = Specify(macro, L"first", L"Graphic.LYT");
    const HostRef second = Specify(macro, L"second", L"steel.lyt");

    cSpecStyleRecord styles[3];
    ASSERT_TRUE(GetSpecStyle(CurrentDocument(), 0, &styles[0], nullptr));
    ASSERT_TRUE(GetSpecStyle(CurrentDocument(), 1, &styles[1], nullptr));
    EXPECT_FALSE(GetSpecStyle(CurrentDocument(), 2, &styles[2], nullptr));
    EXPECT_EQ(FindSpecObject(&styles[0], 1, macro), first);
    EXPECT_EQ(FindSpecObject(&styles[1], 1, macro), second);
    EXPECT_EQ(FindSpecObject(&styles[2], 0, macro), 0);

    EditSpecObject(first);
    // Only one specification object can be open for editing at a time.
    EXPECT_FALSE(EditSpecObject(second));
    // Unbinds the entry without deleting it. It can no longer be found through the macro object,
    // and it outlives that object with a reference of 0.
    LinkSpecObject(0);
    EndSpecObject();
    EXPECT_EQ(FindSpecObject(&styles[0], 1, macro), 0);

    DeleteDocObject(macro);
    EXPECT_THAT(SpecEntries(), ElementsAre(Field(&SpecEntry::object, other), Field(&SpecEntry::object, 0)));
}

TEST(HostCalls, FailByNameOrByNumberAndChangeNothing)
{
    const auto draw = [] { return DrawLineSegment(0, 0, 1, 1, LineStyle::Main) != 0; };
    draw();
    // Counts from here and not from the start, so of the next three calls the second fails. A
    // braced list is evaluated from left to right, which keeps the results in call order.
    FailCall(2);
    EXPECT_THAT((std::vector{draw(), draw(), draw()}), ElementsAre(true, false, true));
    FailCall("DrawLineSegment", 1);
    // A failure set by name isn't used up by calls to other functions.
    EXPECT_NE(GetActiveDocument2D(), 0);
    EXPECT_THAT((std::vector{draw(), draw()}), ElementsAre(false, true));
    FailCalls("DrawLineSegment");
    EXPECT_THAT((std::vector{draw(), draw()}), Each(false));

    // Of the 1 + 3 + 2 + 2 = 8 draws four succeeded. Failed calls are counted too, and the ninth
    // call is the one to GetActiveDocument2D.
    EXPECT_THAT(SheetObjects(), SizeIs(4));
    EXPECT_EQ(LastFailedCall(), "DrawLineSegment");
    EXPECT_EQ(CallCount("DrawLineSegment"), 8);
    EXPECT_EQ(CallCount(), 9);
    ResetCalls();
    EXPECT_TRUE(draw());
    EXPECT_EQ(CallCount(), 1);
}

TEST(HostCalls, AFailedCloseIsNotHeldAgainstTheLibrary)
{
    FailCalls("CloseIterator");
    FailCalls("EndGroup");
    // The wrappers do try to close what they opened. An attempt that the host made fail is enough
    // to clear the library.
    host::Objects().ToVector();
    host::MakeEmptyGroup(GroupKind::Temporary);
    EXPECT_THAT(LeftOpen(), IsEmpty());

    OpenObjectIterator(ObjectType::All, host::kCurrent);
    SetEditMode(1);
    // The iterator was opened first but is listed second, so the list doesn't follow the order of
    // opening.
    EXPECT_THAT(LeftOpen(), ElementsAre("edit mode", "iterator"));
}
