#include "converter/element/fragment_measure.h"
#include "converter/element/fragment_preview.h"
#include "platform/vardel/iterators.h"
#include "platform/vardel/parameters.h"
#include "standin/host/steering.h"
#include "tests/converter/element/element_fixture.h"

#include <clocale>

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

class Preview : public ElementTest {
protected:
    // Gives a row in which the length and the width are free text, so that a test can leave either
    // at zero, quoted or not.
    static CString Sizes(const CString& lengthAndWidth)
    {
        return L"a 1 \"\" \"\" \"\" " + lengthAndWidth + L" 70 имя ГОСТ \"\" тип 1\n";
    }

    const CString m_fragment = InWorkFolder(L"Test.edb~Box.vfg");
    // Must stay declared after m_fragment, because members are initialised in the order of
    // declaration.
    const CString m_png = m_fragment + L".png";
};

TEST_F(Preview, IsASmallSquareThatIsRenderedOnlyOnce)
{
    const char library[] = "fragment \"Box\"\nfill 255, 0, 0, 0, 0, 2000, 0, 2000, 1000, 0, 1000\n";
    ASSERT_EQ(Write(kTable + kFolder + Row(L"a"), library), L"");
    const Picture picture(m_png);
    ASSERT_EQ(picture.width, 64);
    ASSERT_EQ(picture.height, 64);
    // With its margin the drawing is 2200 by 1200, so the red takes about 58 by 29 pixels in the middle.
    for (const auto& [x, y] : {std::pair{6, 20}, {57, 43}})
        EXPECT_EQ(picture.At(x, y), 0xFF0000u) << x << ',' << y;
    // At 64 pixels to 2200 units the red covers about x 3 to 61 and y 17 to 47. These four points
    // lie above, below, left and right of it.
    for (const auto& [x, y] : {std::pair{32, 13}, {32, 50}, {1, 32}, {62, 32}})
        EXPECT_EQ(picture.At(x, y), 0xFFFFFFu) << x << ',' << y;

    // The count starts after the first rendering, so zero means that the second Write took the
    // existing picture without any call to the host. The projection must still be given its path.
    standin::ResetCalls();
    ASSERT_EQ(Write(kTable + kFolder + Row(L"a"), library), L"");
    EXPECT_EQ(standin::CallCount(), 0);
    EXPECT_EQ(m_editor.Calls("AddProjection").at(0).texts[1], m_png);
}

TEST_F(Preview, TheFragmentIsDressedAsTheElementBeforeItIsMeasured)
{
    ASSERT_EQ(Write(kTable + L"/*\n7 - Высота|Height|A5*2\n*/\n" + kFolder + Row(L"a") +
                        L"[END]\n[PROPERTIES_0]\nCHECK \"Вкл\" A12 L1\nCHECK \"Выкл\" A10 L2\nCHECK \"Нет\" A12 L9\n",
                    R"(fragment "Box"
rect 0, 0, 2000, 1000
text 100, 500, 9, 0, "x A5 A6|A8\nA7|A2|A99|AA5"
leader 100, 100, 200, 200, 9, "A6", "", "", "", "A9"
position 100, 100, 200, 200, 9, "(A12)."
hatch 4, 45, 0, 0, 10, 0, 10, 10
object 73, 0, 0, 1, 1
point 9000, 0, 0
dimension 0, 0, 0, 9000, 30
object 48, 0, 0, -9000, 0
layer 1
line 0, 0, 2500, 0
layer 2
line 0, 0, 0, 9000
)"),
              L"");
    cFolderIndex index(*Base().tables.front()->folders.front());
    const cWriterContext context = Context();
    const CElementWriter writer(context, index, L"", {});
    // Write has left the fragment file behind. It is opened again here because MeasureFragment
    // works on an open document.
    const Api5Document2D document = context.host.GetRoot().CreateDocument2D();
    ASSERT_TRUE(document.Open(m_fragment, true));

    const cFragmentMeasure measure = MeasureFragment(writer, document);
    // The width comes from the line on layer 1, which is shown because A12 is 1. The line of 9000
    // on layer 2 does not count, and neither do the point, the dimension and the object 48 that
    // reach out to 9000.
    EXPECT_DOUBLE_EQ(measure.width, 2500);
    EXPECT_DOUBLE_EQ(measure.height, 1000);
    EXPECT_EQ(measure.annotations, 4);
    Lines texts;
    for (const standin::Figure& figure : standin::Figures())
        texts.insert(texts.end(), figure.texts.begin(), figure.texts.end());
    // Measuring also replaces the attribute numbers in the texts: A5 becomes 900, A8 becomes Имя
    // and a lone A6 becomes 50. The A6 in front of a bar stays as written, as does AA5, and the
    // bars themselves disappear.
    EXPECT_THAT(texts, ElementsAre(L"x 900 A6Имя\nA7A2A99AA5", L"50", L"", L"", L"", L"ГОСТ", L"(1)."));

    // The file still has the step 4 of the library, and 4 times 2.5 gives 10.
    ScaleType7Objects(2.5);
    cHatchParameters hatch;
    host::GetParameters(host::Objects(ObjectType::Hatch).First(), hatch);
    EXPECT_EQ(+hatch.step, 10);
    document.Close();
}

TEST_F(Preview, TheStateOfACheckLayerIsReadBeforeItIsWrittenBack)
{
    standin::StartCallLog();
    ASSERT_EQ(Write(kTable + kFolder + Row(L"a") + L"[END]\n[PROPERTIES_0]\nCHECK \"Вкл\" A12 L1\n",
                    "fragment \"Box\"\nlayer 1\nline 0, 0, 2000, 1000\n"),
              L"");
    const std::vector<std::string> calls = standin::TakeCallLog();
    const auto layer = std::ranges::find(calls, "Api5Document2D::GetLayer");
    // Without three entries from the found call on, layer + 3 would point past the end of the log.
    // A search that finds nothing fails here too, with a distance of 0.
    ASSERT_GE(std::distance(layer, calls.end()), 3);
    EXPECT_THAT(std::vector(layer, layer + 3),
                ElementsAre("Api5Document2D::GetLayer", "GetObjectParameters", "SetObjectParameters"));
}

TEST(PreviewText, ARealHasSixDigitsAndAPeriodWhateverLocaleTheHostHasSet)
{
    // The Russian locale has a decimal comma. The setting holds for the whole process, so it is
    // put back at the end of the test.
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "Russian"));
    // Six significant digits round 1234.5678 to 1234.57, and 2500000, which has seven digits,
    // turns to an exponent.
    const std::pair<double, const wchar_t*> cases[] = {
        {-0.25, L"-0.25"}, {900, L"900"}, {1234.5678, L"1234.57"}, {2500000, L"2.5e+06"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(AttributeValue(number).ToText(), text);
    std::setlocale(LC_NUMERIC, "C");
}

TEST_F(Preview, AMissingSizeOfALoneRecordIsTakenFromThePlan)
{
    // Entries 1 and 2 of the attributes are the length and the width.
    const auto sizes = [&](const CString& folder, const CString& rows) {
        EXPECT_EQ(Write(kTable + folder + rows), L"");
        return Lines{Attributes().at(1), Attributes().at(2)};
    };
    // Both sizes are zero, once as a quoted text and once as a number, and both are filled from
    // the 200 by 100 drawing. In the next case the given 7 is kept and just the width is filled.
    EXPECT_THAT(sizes(kFolder, Sizes(L"\"0\" 0")), ElementsAre(L"5;Length;Длина;2;;=200", L"6;Width;Ширина;2;;=100"));
    EXPECT_THAT(sizes(kFolder, Sizes(L"7 0")), ElementsAre(L"5;Length;Длина;2;;=7", L"6;Width;Ширина;2;;=100"));

    const auto unchanged = ElementsAre(L"5;Length;Длина;2;;=0", L"6;Width;Ширина;2;;=0");
    // Two records share one drawing, so it cannot tell the size of either, and the zeros stay.
    // They stay as well for the folder with two projections, the first of which does not begin
    // with 0.
    EXPECT_THAT(sizes(kFolder, Sizes(L"0 0") + Sizes(L"0 0")), unchanged);
    EXPECT_THAT(sizes(L"FOLDER=F\nPROJECTION=1|#1|Box\nPROJECTION=0|#2|Box\n", Sizes(L"0 0")), unchanged);
}

TEST_F(Preview, ADrawingOfNoExtentMeasuresZeroAndIsPicturedAsOneByOne)
{
    // A line of no length is measured as it is; a fragment with nothing to measure counts as 1 by 1. Either is pictured
    // as 1 by 1, at 64 pixels to 1 times 0.236: with its margin that fills the picture, and the line is a dot near its
    // lower left corner.
    const std::tuple<const char*, const wchar_t*, int> cases[] = {{"line 5, 5, 5, 5\n", L"0", 9},
                                                                  {"point 5, 5, 0\n", L"1", 0}};
    for (const auto& [drawing, size, ink] : cases) {
        // A picture left from the previous round would be used again, and no scale would be set.
        ResetRootFolder();
        standin::StartReceivingArguments();
        ASSERT_EQ(Write(kTable + kFolder + Sizes(L"0 0"), std::string("fragment \"Box\"\n") + drawing), L"") << drawing;
        EXPECT_THAT(ReceivedArguments(), Contains(L"Api5RasterParam::SetScale VT_R8 15.104")) << drawing;
        EXPECT_THAT(Attributes(),
                    IsSupersetOf({L"5;Length;Длина;2;;=" + CString(size), L"6;Width;Ширина;2;;=" + CString(size)}))
            << drawing;
        const Picture picture(m_png);
        ASSERT_EQ(picture.width, 64) << drawing;
        EXPECT_EQ(picture.Ink(), ink) << drawing;
        EXPECT_EQ(picture.At(3, 60) != 0xFFFFFFu, ink > 0) << drawing;
    }

    // A drawing of no width is measured and pictured as it is, at 64 pixels to its height of 10. One whose rectangle
    // the host refuses gives no size, and is pictured as 1 by 1.
    const std::tuple<const char*, bool, const wchar_t*, const wchar_t*, const wchar_t*> more[] = {
        {"line 5, 0, 5, 10\n", false, L"0", L"10", L"1.5104"}, {"line 0, 0, 1, 0.5\n", true, L"0", L"0", L"15.104"}};
    for (const auto& [drawing, refused, length, width, scale] : more) {
        ResetRootFolder();
        standin::StartReceivingArguments();
        if (refused)
            standin::FailCalls("GetObjectBoundingRect");
        ASSERT_EQ(Write(kTable + kFolder + Sizes(L"0 0"), std::string("fragment \"Box\"\n") + drawing), L"") << drawing;
        standin::StopFailing();
        EXPECT_THAT(ReceivedArguments(), Contains(L"Api5RasterParam::SetScale VT_R8 " + CString(scale))) << drawing;
        EXPECT_THAT(Attributes(),
                    IsSupersetOf({L"5;Length;Длина;2;;=" + CString(length), L"6;Width;Ширина;2;;=" + CString(width)}))
            << drawing;
        EXPECT_EQ(Picture(m_png).width, 64) << drawing;
    }
}

TEST_F(Preview, ItsHatchesAreScaledAndItsLayerSetBeforeItsFrameIsDrawnAndItIsExported)
{
    standin::StartCallLog();
    ASSERT_EQ(Write(kTable + kFolder + Row(L"a"),
                    "fragment \"Box\"\nrect 0, 0, 2000, 1000\nhatch 4, 45, 0, 0, 10, 0, 10, 10\n"),
              L"");
    // Calls of other names are dropped. The exact match then fixes both the order of the four and
    // that each is made once.
    std::vector<std::string> steps;
    for (const std::string& call : standin::TakeCallLog()) {
        if (call == "SetObjectParameters" || call == "Api5Document2D::SetCurrentLayer" || call == "DrawStyledFrame" ||
            call == "Api5Document2D::CreateRasterParam")
            steps.push_back(call);
    }
    EXPECT_THAT(steps, ElementsAre("SetObjectParameters", "Api5Document2D::SetCurrentLayer", "DrawStyledFrame",
                                   "Api5Document2D::CreateRasterParam"));
}

TEST_F(Preview, AFailedExportClosesItsDocumentAndLeavesNoPicture)
{
    // Without the frame there is nothing to export, which the host finds out after it has begun the file.
    standin::FailCalls("DrawStyledFrame");
    // The point alone leaves the frame as the only thing to draw, and the frame is made to fail.
    EXPECT_EQ(Write(kTable + kFolder + Row(L"a"), "fragment \"Box\"\npoint 0, 0, 0\n"),
              L"Ошибка сохранения PNG из фрагмента [" + m_fragment + L']');
    EXPECT_THAT(ListWorkFolder(), testing::Not(Contains(L"Test.edb~Box.vfg.png")));
}

TEST_F(Preview, AFragmentFileThatDoesNotOpenIsNotMistakenForTheUsersDrawing)
{
    ASSERT_EQ(Write(kTable + kFolder + Row(L"a")), L"");
    // With the picture still there, the fragment would not have to be opened at all.
    DeleteFileW(m_png.GetString());
    WriteBytes(m_fragment, "not a fragment");

    standin::ResetCalls();
    EXPECT_EQ(Write(kTable + kFolder + Row(L"a")), L"Не удалось открыть фрагмент [" + m_fragment + L']');
    // No iterator may be opened after the failure, since a walk would then go over whatever
    // drawing is active.
    EXPECT_EQ(standin::CallCount("OpenObjectIterator"), 0);
}

} // namespace
