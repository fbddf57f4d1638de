/*
 * Checks the automation wrappers against a simulated host: loading, errors, text editing, fragment
 * lookup, picture export and keeping a model's turn. Most tests that need a document write a small
 * stage file, act on it through the wrappers and read the outcome back through the standin
 * functions or a checksum. The fixture holds the root object for the whole test. TearDown releases
 * it and then checks the count of live interfaces and the list of what was left open, so a test
 * must drop its references and close what it opened through the wrappers.
 */
#include "platform/vardel/automation/api5_root.h"
#include "platform/vardel/automation/api7_fragments.h"
#include "platform/vardel/automation/host_factory.h"
#include "platform/vardel/automation/object_texts.h"
#include "platform/vardel/iterators.h"
#include "standin/host/steering.h"
#include "tests/support/printers.h"

#include <gdiplus.h>

#include <filesystem>
#include <fstream>

using namespace api7;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Automation : public testing::Test {
protected:
    void TearDown() override
    {
        // Must come before the count, since the root holds an interface itself. Locals of the test
        // body are already gone by now.
        m_root = {};
        EXPECT_EQ(standin::LiveInterfaces(), 0);
        EXPECT_THAT(standin::LeftOpen(), IsEmpty());
    }

    static std::wstring WriteFile(const std::wstring& name, const char* text)
    {
        const std::wstring path = standin::StageFolder() + L"\\" + name;
        // Binary mode keeps line ends exactly as given. The temporary stream closes at the end of
        // this statement, so the file is complete before its path is returned.
        std::ofstream(std::filesystem::path(path), std::ios::binary) << text;
        return path;
    }

    std::wstring ChecksumOf(HostRef document, std::optional<double> added = {}) const
    {
        // The optional number goes into the same checksum object before the document, so it alters
        // the digest of an unchanged document.
        const auto checksum = m_root.GetApplication7().Get(&IApplication::GetChecksum);
        if (added)
            checksum.Call(&IChecksum::Add, ComVariant(*added));
        checksum.Call(&IChecksum::Compute, document, document, HostFlag(true));
        return std::wstring(checksum.Get(&IChecksum::GetText).View());
    }

    Api5Root m_root = Api5Root::Load().Queried();
};

/// The error that `call` raises.
template <class Call>
ComError ErrorOf(Call call)
{
    try {
        call();
    } catch (const ComError& error) {
        return error;
    }
    // S_OK means that nothing was raised, so a test expecting a failure code fails on it.
    return ComError(S_OK);
}

TEST_F(Automation, ObjectsOutliveTheLibraryThatMadeThem)
{
    const auto application = LoadApplication();
    // Neither module is loaded although the root and the application are both held. The calls
    // below show that the objects still work.
    EXPECT_EQ(GetModuleHandleW(L"vapi5.dll"), nullptr);
    EXPECT_EQ(GetModuleHandleW(L"vapi7.dll"), nullptr);

    EXPECT_TRUE(m_root.GetActiveDocument2D());
    EXPECT_FALSE(IsActiveDocumentLocked(application));
    standin::SetDocumentsLocked(true);
    EXPECT_TRUE(IsActiveDocumentLocked(application));
    // The lock set above has not been lifted; the answer turns false because there is no active
    // document left to ask.
    standin::CloseSheet(standin::CurrentDocument());
    EXPECT_FALSE(IsActiveDocumentLocked(application));
    EXPECT_FALSE(m_root.GetActiveDocument2D());
}

TEST_F(Automation, MissingLibraryFactoryOrObjectGivesNothing)
{
    // The three cases fail at different stages: no such library, no such function in a library,
    // and a factory that fails. Each yields an empty result instead of an exception.
    EXPECT_FALSE(CallHostFactory(L"vapi9.dll", "CreateVardelObject"));
    EXPECT_FALSE(CallHostFactory(L"vapi7.dll", "CreateVardelObject"));
    standin::FailCalls("CreateVardelApplication");
    EXPECT_FALSE(LoadApplication());
}

TEST_F(Automation, FailingCallsAndCallsOnNothingRaise)
{
    standin::FailCalls("IApplication::GetActiveDocument");
    // The error carries the interface whose call failed as well as the result code, so both are
    // checked.
    const ComError error = ErrorOf([] { IsActiveDocumentLocked(LoadApplication()); });
    EXPECT_EQ(error.Result(), E_FAIL);
    EXPECT_TRUE(error.Interface() == IApplication::kIid);

    standin::FailCalls("Api5Root::CreateParam");
    EXPECT_EQ(ErrorOf([&] { m_root.CreateItemParam(); }).Result(), E_FAIL);

    // An empty reference must raise E_POINTER before any call is made through it.
    EXPECT_EQ(ErrorOf([] { IsActiveDocumentLocked(nullptr); }).Result(), E_POINTER);
    EXPECT_EQ(ErrorOf([] { Api5Root().GetCommandParam(); }).Result(), E_POINTER);
}

TEST_F(Automation, TextsAreRewrittenItemByItem)
{
    // In the first figure a bar parts items and \n parts lines, giving the items a, A, b and A.
    // Figures keep the order of the file, so objects[4] is the plain line without text.
    ASSERT_NE(standin::OpenSheet(WriteFile(L"texts.vsh", R"(text 0, 0, 5, 0, "a|A|b\nA"
leader 0, 0, 9, 9, 5, "a", "A", "A", "d", "A"
leader 0, 0, 9, 9, 5, "a", "A", "A", "d", "A"
position 0, 0, 9, 9, 5, "A"
line 0, 0, 1, 1
)")),
              0);
    int replaced = 0;
    // Replaces each "A" with the next number of a count shared by all figures, and tells whether
    // this container changed. The numbers thus record the order of the visits: the text takes 1
    // and 2, the first leader 3 to 5.
    const auto number = [&](const host::TextContainer& container) {
        const int before = replaced;
        for (const host::TextItem& item : host::TextItems(container))
            if (item.GetText() == L"A")
                item.Replace(std::to_wstring(++replaced));
        return replaced > before;
    };

    const auto objects = standin::SheetObjects();
    EXPECT_TRUE(host::EditObjectTexts(objects[0], ObjectType::Text, host::TextScope::All, number));
    EXPECT_TRUE(host::EditObjectTexts(objects[1], ObjectType::Leader, host::TextScope::All, number));
    // The walk ends at the first container that changed, so only one of the three "A" texts
    // becomes 6 and the position leader gets 7.
    EXPECT_TRUE(host::EditObjectTexts(objects[2], ObjectType::Leader, host::TextScope::UntilFirstChange, number));
    EXPECT_TRUE(host::EditObjectTexts(objects[3], ObjectType::PositionLeader, host::TextScope::All, number));
    EXPECT_FALSE(host::EditObjectTexts(objects[4], ObjectType::LineSegment, host::TextScope::All, number));
    // The first pass left no "A" in this object, so nothing changes and the answer is false.
    EXPECT_FALSE(host::EditObjectTexts(objects[0], ObjectType::Text, host::TextScope::All, number));

    const auto figures = standin::Figures();
    EXPECT_THAT(figures[0].texts, ElementsAre(L"a1b\n2"));
    EXPECT_THAT(figures[1].texts, ElementsAre(L"a", L"3", L"4", L"d", L"5"));
    EXPECT_THAT(figures[2].texts, ElementsAre(L"a", L"6", L"A", L"d", L"A"));
    EXPECT_THAT(figures[3].texts, ElementsAre(L"7"));
}

TEST_F(Automation, FragmentsAreFoundDigestedAndSaved)
{
    // The first two fragments draw the same line under different names, and the third is one unit
    // longer. Digests must follow the drawing and not the name.
    const std::wstring library = WriteFile(L"three.vgl", R"(fragment "a"
line 0, 0, 10, 0
fragment "same as a"
line 0, 0, 10, 0
fragment "b"
line 0, 0, 11, 0
)");
    const auto lookup = m_root.GetApplication7().Get(&IApplication::GetActiveDocument).As<IFragmentLookup>();
    const auto find = [&](const wchar_t* name) {
        return lookup.Get(&IFragmentLookup::Find, Bstr(library + L"|" + name), HostFlag(true), Bstr(L"name"));
    };
    const std::wstring saved = standin::StageFolder() + L"\\saved.vfg";
    // Each call saves to the same path, so the file keeps the fragment digested last. Closing the
    // document keeps it off the list that TearDown checks.
    const auto digest = [&](const wchar_t* name, std::optional<double> added = {}) {
        const auto document = find(name).Get(&IFragment::Open);
        const std::wstring text = ChecksumOf(document.Get(&IFragmentDocument::GetReference), added);
        document.Call(&IFragmentDocument::SaveAs, Bstr(saved));
        document.Call(&IFragmentDocument::Close);
        return text;
    };

    EXPECT_FALSE(find(L"c"));
    EXPECT_EQ(digest(L"a"), digest(L"same as a"));
    EXPECT_NE(digest(L"a"), digest(L"a", 1.5));
    // Kept in a variable because the order in which two macro arguments are evaluated is not
    // fixed. This way "b" is certainly saved last, and the width of 11 below proves it.
    const std::wstring ofA = digest(L"a");
    EXPECT_NE(digest(L"b"), ofA);
    EXPECT_EQ(standin::Bounds(standin::OpenSheet(saved)).Width(), 11);
}

TEST_F(Automation, DocumentIsExportedAsAPictureOfItsExtent)
{
    const Api5Document2D document = m_root.CreateDocument2D();
    // A red triangle with corners at (0, 0), (254, 0) and (0, 127). The expected size agrees with
    // millimetres at 96 dots per inch: 254 / 25.4 * 96 * 0.125 = 120, and 127 gives 60.
    ASSERT_TRUE(document.Open(WriteFile(L"red.vfg", "fill 255, 0, 0, 0, 0, 254, 0, 0, 127\n"), /*hidden=*/true));
    const Api5RasterParam raster = document.CreateRasterParam();
    raster.SetFormat(api5::raster::kPngFormat);
    raster.SetScale(0.125);
    const std::wstring path = standin::StageFolder() + L"\\red.png";
    EXPECT_TRUE(document.ExportRaster(path, raster));
    // The picture just written is a file and cannot hold a folder, so this export has to report
    // failure.
    EXPECT_FALSE(document.ExportRaster(path + L"\\no\\folder.png", raster));
    EXPECT_TRUE(document.Close());

    ULONG_PTR token = 0;
    const Gdiplus::GdiplusStartupInput input;
    ASSERT_EQ(Gdiplus::GdiplusStartup(&token, &input, nullptr), Gdiplus::Ok);
    Gdiplus::Bitmap picture(path.c_str());
    const auto pixel = [&](int x, int y) {
        Gdiplus::Color colour;
        picture.GetPixel(x, y, &colour);
        return colour.GetValue();
    };
    EXPECT_EQ(picture.GetWidth(), 120u);
    EXPECT_EQ(picture.GetHeight(), 60u);
    // Picture rows run downwards while the drawing's y runs upwards. Pixel (25, 45) is 15 rows
    // above the bottom, and 25/120 + 15/60 is below 1, so it lies inside the triangle; (95, 15)
    // gives more than 1 and shows the background.
    EXPECT_EQ(pixel(25, 45), 0xFFFF0000);
    EXPECT_EQ(pixel(95, 15), 0xFFFFFFFF);
}

TEST_F(Automation, TurnOfAModelReachesItsFileWhenItIsSaved)
{
    const std::wstring path = WriteFile(L"model.vpm", "part\r\n");
    EXPECT_FALSE(m_root.GetActiveDocument3D());
    const HostRef file = OpenFragmentFile(path.c_str());
    // Opening the file made it the active document, so this wrapper and the file reference reach
    // the same model.
    const Api5Document3D document = m_root.GetActiveDocument3D();
    const std::wstring unturned = ChecksumOf(document.GetReference());

    document.GetPart().GetEntity(api5::part::kTurnEntity).Apply();
    const std::wstring turned = ChecksumOf(file);
    EXPECT_NE(turned, unturned);
    EXPECT_TRUE(ReleaseHostDocument(file));
    EXPECT_TRUE(CloseHostDocument(file));

    // No save is called by name above, so an equal checksum after reopening shows that the turn
    // was in the file by the time the close returned.
    const HostRef reopened = OpenFragmentFile(path.c_str());
    EXPECT_EQ(ChecksumOf(reopened), turned);
    CloseHostDocument(reopened);
}

} // namespace
