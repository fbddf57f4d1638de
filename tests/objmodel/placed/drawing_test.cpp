/*
 * Follows a fragment from the library through the scratch document to the finished drawing on the
 * sheet. Draw in the fixture opens a scratch document, has the object draw there, closes it, and
 * then takes the buffered group with GetGroup. The tests read the resulting figures and hot
 * points, or make a chosen host call fail and check that nothing foreign was touched. The expected
 * numbers come from the rows and fragments in the fixture, and the view's scale is set through its
 * scale member.
 */
#include "tests/objmodel/placed/fixture.h"

#include "objmodel/placed/host_document.h"
#include "platform/vardel/iterators.h"

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

TEST_F(PlacedObject, DrawsItsFragmentWithLayersTextsAndHotPoints)
{
    object.SetProjection(1, L"#3");
    ASSERT_TRUE(object.InitFromRecord(Row(0, 1)) && Draw(object));
    const HostRef macro = object.GetMacroObject();

    // The row gives L = 1200. The second line, at y = 50, lies on layer 2, which A14 = 0 switches
    // off, so the extent has no height.
    EXPECT_THAT(LinesExtent(macro), Spans(0, 0, 1200, 0));
    EXPECT_EQ(FiguresOf(macro, ObjectType::LineSegment).at(0).layer, 0);
    EXPECT_THAT(FiguresOf(macro, ObjectType::LinearDimension), IsEmpty());
    EXPECT_THAT(FiguresOf(macro, ObjectType::Point), IsEmpty());
    // A5 is 1200, so the formula A5*2 before the bar becomes 2400.
    EXPECT_THAT(FiguresOf(macro, ObjectType::Text).at(0).texts, ElementsAre(L"2400Width\nAbc"));
    // Only the first of a leader's texts that holds a formula is filled.
    EXPECT_THAT(FiguresOf(macro, ObjectType::Leader).at(0).texts, ElementsAre(L"plain", L"250", L"A7", L"", L""));

    using enum HotPointType;
    // The point at (1, 1) went with its hidden layer. From "12|0|-3|4.5" only the positive numbers
    // remain, and the name of 300 characters is cut to 255.
    EXPECT_THAT(object.GetHotPoints(),
                ElementsAre(FieldsAre(cPoint2D(2, 2), Move, L"", 0.0, IsEmpty()),
                            FieldsAre(cPoint2D(3, 3), Plain, L"", 0.0, ElementsAre(12.0, 4.5)),
                            FieldsAre(cPoint2D(4, 4), PairBase, L"", 9.0, IsEmpty()),
                            FieldsAre(cPoint2D(5, 5), Rotation, CString(std::wstring(255, L'n')), 9.0, IsEmpty())));
    EXPECT_EQ(object.GetVisibleHotPointCount(), 3);
    // One of the first three hot points is hidden, so visible number 2 is index 3, and number 3 is
    // past the end.
    EXPECT_EQ(object.VisibleToHotPointIndex(2), 3);
    EXPECT_EQ(object.VisibleToHotPointIndex(3), -1);
    EXPECT_EQ(standin::LiveArrays(), 0);
}

TEST_F(PlacedObject, ReadsTextsThatFillTheHostsBuffers)
{
    const HostRef line = standin::AddLine({0, 0}, {1, 1});
    standin::AddAttribute(line, 5.0, std::wstring(2000, L'я'));
    // Longer text is cut at 1024 characters, and a missing attribute reads as empty.
    EXPECT_EQ(GetObjectAttributeText(line, 5.0), std::wstring(1024, L'я'));
    EXPECT_EQ(GetObjectAttributeText(line, 6.0), L"");

    // The value that follows this name in the host's item has no zero byte to end it.
    const CString name = std::wstring(255, L'n');
    folder.Write(L"parts.vgl", L"fragment \"Beam\"\nvar " + name + L", 0.1\nline 0, 0, " + name + L", 0\n");
    ASSERT_TRUE(object.InitFromRecord(Row(0)));
    ObjectBlob data = object.GetData();
    // The variable is 0.1 by default and gets the row's width, 250, only if its name is read back
    // as exactly 255 characters. A line of 0.1 would mean that the name did not match.
    data.columnNames[name] = db::column::kWidth;
    object.SetData(data);
    ASSERT_TRUE(Draw(object));
    EXPECT_THAT(LinesExtent(object.GetMacroObject()), Spans(0, 0, 250, 0));
}

TEST_F(PlacedObject, WithoutColumnNamesIsScaledToItsSizesOrMeasured)
{
    ASSERT_TRUE(object.InitFromRecord(Row(5)) && Draw(object));
    // The block is drawn as 200 by 50 and stretched to the row's 400 by 100; its hot point moves
    // along.
    EXPECT_THAT(LinesExtent(object.GetMacroObject()), Spans(0, 0, 400, 100));
    EXPECT_EQ(object.GetHotPoints().at(0).point, cPoint2D(400, 100));

    ASSERT_TRUE(Draw(object, /*measure=*/true));
    // Measuring goes the other way: the drawing keeps its size, and 200 and 50 replace the row's
    // 400 and 100.
    EXPECT_THAT(LinesExtent(object.GetMacroObject()), Spans(0, 0, 200, 50));
    EXPECT_EQ(object.GetSizes(), cPoint3D(1000, 200, 50));
}

TEST_F(PlacedObject, IsNotDrawnAtAllWhenTheHostRefusesToScaleIt)
{
    for (const char* call : {"BeginTransformation", "TransformObject"}) {
        ASSERT_TRUE(object.InitFromRecord(Row(5)));
        standin::FailCall(call, 1);
        EXPECT_FALSE(Draw(object)) << call;
    }
}

TEST_F(PlacedObject, DrawsAStandardSymbolAtItsSizeOnPaper)
{
    // At scale 0.5, a length of 1000 has to be drawn as 1000 / 0.5 = 2000 to keep its size on
    // paper. The ordinary projection above ignores the scale.
    scale = 0.5;
    ASSERT_TRUE(object.InitFromRecord(Row(0)) && Draw(object));
    EXPECT_DOUBLE_EQ(LinesExtent(object.GetMacroObject()).Width(), 1000);

    object.SetProjection(2, L"GOST");
    // Table 0 sets its size through a variable and table 5 by scaling, so both ways are covered.
    for (const int table : {0, 5}) {
        ASSERT_TRUE(object.InitFromRecord(Row(table)) && Draw(object));
        EXPECT_DOUBLE_EQ(LinesExtent(object.GetMacroObject()).Width(), 2000) << "table " << table;
    }
}

TEST_F(PlacedObject, NeverDrawsInOrClearsADocumentThatIsNoScratchDocument)
{
    const HostRef group = standin::AddGroup({standin::AddLine({0, 0}, {10, 10})});
    const SheetState before = SheetState::Now();
    ASSERT_TRUE(object.InitFromRecord(Row(0)));
    // Comparing the whole sheet state catches a call that reports failure after it has already
    // changed something.
    const auto expectAllRefused = [&] {
        EXPECT_FALSE(object.DrawFragment(false, false));
        EXPECT_FALSE(object.InsertFromLibrary(false));
        EXPECT_FALSE(object.FillDrawing(group, false, false));
        EXPECT_FALSE(ClearCurrentDocument());
        EXPECT_EQ(SheetState::Now(), before);
    };

    standin::FailCall("OpenHostDocument", 1);
    EXPECT_EQ(cScratchDocument::Open(L"scratch"), nullptr);
    expectAllRefused();

    auto scratch = cScratchDocument::Open(L"scratch");
    // This success shows that the object itself can be drawn, so the refusals around it are due to
    // the current document.
    EXPECT_TRUE(object.InsertFromLibrary(false));
    // The scratch document is still open here but no longer current, which must be enough to
    // refuse.
    standin::MakeCurrent(before.document);
    expectAllRefused();

    scratch.reset();
    expectAllRefused();
}

TEST_F(PlacedObject, DoesNotTakeADrawingThatAnotherLeftInTheBuffer)
{
    cObject other;
    ASSERT_TRUE(other.InitFromRecord(Row(5)) && object.InitFromRecord(Row(0)));
    {
        const auto scratch = cScratchDocument::Open(L"scratch");
        // This drawing reaches the buffer, where the object's later GetGroup could mistake it for
        // its own after its own drawing has failed.
        ASSERT_TRUE(other.DrawFragment(false, false));
        standin::FailCall("LoadFragmentDefinition", 1);
        ASSERT_FALSE(object.DrawFragment(false, false));
    }
    EXPECT_EQ(object.GetGroup(), 0);
}

TEST_F(PlacedObject, PassesOverAPointThatIsNoLongerValid)
{
    ASSERT_TRUE(object.InitFromRecord(Row(0)));
    const auto scratch = cScratchDocument::Open(L"scratch");
    const cFragmentPlacement placement;
    // The fragment is inserted by hand, so that a point can be made invalid between the insertion
    // and FillDrawing.
    const HostRef group = InsertFragmentGroup((folder / L"parts.vgl|Beam").GetString(), 0, &placement);
    const std::vector<HostRef> points = host::Objects(ObjectType::AllPoints).ToVector();
    ASSERT_EQ(points.size(), 2u);
    ASSERT_TRUE(standin::MakeInvalid(points[0]));

    ASSERT_TRUE(object.FillDrawing(group, false, true));
    EXPECT_THAT(object.GetHotPoints(),
                ElementsAre(FieldsAre(cPoint2D(1010, 5), HotPointType::PairEnd, L"L", 1.0, IsEmpty())));
    // The invalid point is neither read nor deleted, while the valid one becomes a hot point and
    // is then removed from the drawing.
    EXPECT_TRUE(standin::Exists(points[0]));
    EXPECT_FALSE(standin::Exists(points[1]));
}
