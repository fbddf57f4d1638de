/*
 * Drives the 3D construction dialog as a user would and checks the assembly it leaves. A test puts
 * objects on the sheet or loads sibling libraries, then Construct runs the command and hands the
 * open dialog to a script that toggles boxes and picks a preview or an export. A preview is read
 * from the active document, an export from the saved file. Siblings are loaded before Construct,
 * because their items appear as rows of the dialog.
 */
#include "platform/framework/code_page.h"
#include "tests/support/model3d/records.h"
#include "tests/support/system/fault_sweep.h"
#include "tests/support/system/system_test.h"
#include "tests/support/temp_folder.h"
#include "tests/support/ui/shell_spy.h"
#include "tests/system/model3d/assembly.h"
#include "tests/system/model3d/siblings/sibling.h"

using namespace standin;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr wchar_t kSteel[] = L"Металлоконструкции";

// Waits for the dialog's title on construction, so it is made inside a command's script, once the
// command is running.
struct Dialog3D : driver::Window {
    Dialog3D() : Window(driver::WaitForWindow(L"Создание 3D-конструкции")) {}

    driver::PropertyList Boxes() const { return driver::PropertyList(*this); }
    void Preview() const { Item(IDC_3D_PREVIEW).Click(); }
    void Export(const std::wstring& folder) const
    {
        Item(IDC_3D_EXPORT).Click();
        driver::ChooseFolder(folder);
    }
};

class Construction3D : public SystemTest {
protected:
    Construction3D()
    {
        std::filesystem::create_directory(folder);
        WriteTextFile(beamFile, L"part\nvariable L 1\n");
    }

    void Construct(const std::function<void(const Dialog3D&)>& script)
    {
        // Start-up is got over before the count is taken, so that interfaces it keeps do not show
        // up as a difference after the dialog.
        RunCommand(/*a command without an action, for the start-up*/ 0);
        const int held = LiveInterfaces();
        RunCommand(IDM_CONSTRUCT_3D, [&] { script(Dialog3D()); });
        EXPECT_EQ(LiveInterfaces(), held);
    }

    SiblingState& LoadSibling(const wchar_t* file, const std::vector<std::wstring>& texts)
    {
        // The module handle is not freed here, so the library stays loaded and the returned
        // reference stays usable in the test.
        const auto address = reinterpret_cast<void*>(GetProcAddress(LoadLibraryW(file), "State"));
        if (!address)
            throw std::runtime_error("the sibling library does not load");
        SiblingState& state = *reinterpret_cast<decltype(&State)>(address)();
        for (const std::wstring& text : texts)
            state.offered.emplace_back(ToAnsi(text));
        state.partFile = beamFile;
        return state;
    }

    Components Exported() const { return ReadModelFile(folder + L"\\Сборка Плотикс.vam").value().components; }

    const std::wstring folder = InStage(L"Экспорт");
    const std::wstring beamFile = InStage(L"steel\\beam.vpm");
};

TEST_F(Construction3D, ADrawnSheetIsExportedWithCopiesOfItsModels)
{
    // A door is placed by its middle, but its model begins at the hinges.
    Mirror(Place(samples::kNarrowDoor, {2350, 0}), {0, 0}, {0, 1});
    // Half of the 900 length lies behind the middle: turned by 90 degrees, the model begins at y =
    // 450 - 450 = 0.
    PlaceTurned(samples::kDoor, {300, 450}, 90);
    PlaceBetween(samples::kWall, {1000, 500}, {1000, 4500},
                 [](const ObjectDialog& dialog) { dialog.SetLevel(L"0,15"); });

    Construct([&](const Dialog3D& dialog) {
        EXPECT_THAT(dialog.Boxes().Rows(), ElementsAre(L"doors", L"walls"));
        dialog.Export(folder);
    });

    const Components components = Exported();
    // The mirrored door is named by its size, the others by their position on the sheet counted
    // from 0.
    ASSERT_THAT(NamesOf(components), ElementsAre(L"door_700x120x2100_sym", L"door_1", L"wall_2"));
    // The 700 wide door spans 2000 to 2700 around its middle at 2350; mirrored in the vertical
    // axis it begins at -2000 and runs towards negative x.
    EXPECT_THAT(components[0], StandsAt({-2000, 0, 0}, {-1, 0, 0}, {0, 0, 1}));
    EXPECT_EQ(components[0].colour, (PartColour{0x3C78B4, 1}));
    EXPECT_THAT(components[1], StandsAt({300, 0, 0}, {0, 1, 0}, {0, 0, 1}));
    EXPECT_EQ(VariableOf(components[1], L"L"), 900);
    EXPECT_EQ(components[2].file, folder + L"\\vpm\\wall_2.vpm");
    // The level is given in thousands: 0,15 becomes z = 150. The length below is 4500 - 500 =
    // 4000.
    EXPECT_THAT(components[2], StandsAt({1000, 500, 150}, {0, 1, 0}, {0, 0, 1}));
    EXPECT_EQ(components[2].variables, (std::vector<PartVariable>{{L"L", 4000}, {L"B", 380}, {L"H", 3000}}));
    EXPECT_TRUE(ModelOf().value().rebuilt);
    // Only the mirrored door has a colour of its own to apply.
    EXPECT_THAT(ModelOf().value().calls,
                ElementsAre("Document3D.UpdateDocument", "Document3D.SaveAs", "Part3D.SetComponentOption(0)",
                            "Part3D.Update", "Part3D.FinishComponent", "Part3D.CommitComponent(1)",
                            "Part3D.SetComponentOption(0)", "Part3D.FinishComponent", "Part3D.CommitComponent(1)",
                            "Part3D.SetComponentOption(0)", "Part3D.FinishComponent", "Part3D.CommitComponent(1)",
                            "Document3D.SetDocumentOption(2)", "Document3D.RebuildDocument", "Document3D.Save",
                            "Document3D.UpdateDocument"));
}

TEST_F(Construction3D, APreviewIsNamedButNotSavedAndUsesTheModelsInPlace)
{
    AddRecord(DoorRecord());
    Construct([](const Dialog3D& dialog) { dialog.Preview(); });

    const OpenModel assembly = ModelOf().value();
    // A bare name with no folder, since the preview gives the document a name without writing it.
    EXPECT_EQ(assembly.file, L"Сборка Плотикс.vam");
    EXPECT_TRUE(assembly.rebuilt);
    EXPECT_FALSE(assembly.saved);
    EXPECT_THAT(assembly.calls,
                ElementsAre("Document3D.UpdateDocument", "Part3D.SetComponentOption(0)", "Part3D.FinishComponent",
                            "Part3D.CommitComponent(1)", "Document3D.SetDocumentOption(2)",
                            "Document3D.RebuildDocument", "Document3D.UpdateDocument"));
    EXPECT_EQ(ActiveComponents().at(0).file, InStage(L"libs\\plotix\\bases\\doors\\vpm\\door.vpm"));
}

TEST_F(Construction3D, ObjectsPastOneThatIsNoLongerValidAreBuiltToo)
{
    // The door at {1, 2} is the invalid one. It has to be built itself and must not end the walk
    // before the wall.
    ASSERT_TRUE(MakeInvalid(AddRecord(DoorRecord(), {1, 2})));
    AddRecord(WallRecord(), {3, 4});
    Construct([](const Dialog3D& dialog) {
        EXPECT_THAT(dialog.Boxes().Rows(), ElementsAre(L"doors", L"walls"));
        dialog.Preview();
    });
    EXPECT_THAT(ActiveComponents(), ElementsAre(HasOrigin({1, 2, 0}), HasOrigin({3, 4, 0})));
}

TEST_F(Construction3D, AClearedBoxLeavesItsBaseOutUnlessItIsCheckedAgainAfterACancelledBrowser)
{
    AddRecord(WallRecord());
    AddRecord(DoorRecord());
    AddRecord(WallRecord());
    AddRecord(DoorRecord());
    Construct([&](const Dialog3D& dialog) {
        dialog.Boxes().Toggle(L"walls");
        dialog.Boxes().Toggle(L"doors");
        // Cancelling the browser returns to the dialog with its boxes as they were: walls stay
        // cleared, while doors are checked again before the real export.
        dialog.Item(IDC_3D_EXPORT).Click();
        EXPECT_EQ(driver::CancelFolderBrowser(), L"Выберите папку для экспорта");
        dialog.Boxes().Toggle(L"doors");
        dialog.Export(folder);
    });

    // The walls are objects 0 and 2. Leaving them out does not renumber the doors, which stay 1
    // and 3.
    EXPECT_THAT(NamesOf(Exported()), ElementsAre(L"door_1", L"door_3"));
}

TEST_F(Construction3D, HelpOpensItsTopicAndCancelBuildsNothing)
{
    AddRecord(DoorRecord());
    const ShellSpy shell;
    Construct([](const Dialog3D& dialog) {
        dialog.Item(IDC_HELP_BUTTON).Click();
        dialog.Item(IDCANCEL).Click();
    });

    ASSERT_EQ(shell.Calls().size(), 1u);
    EXPECT_THAT(shell.Calls()[0].parameters, testing::EndsWith(L"plotix.chm::/3d.html"));
    EXPECT_EQ(ActiveDocument3D(), 0);
}

TEST_F(Construction3D, SiblingsBuildWhatStaysCheckedStraightIntoAPreview)
{
    // Held by reference, because the lists of received texts are filled while Construct runs.
    const SiblingState& km = LoadSibling(GIRDER_KM_FILE, {L"Балка", L"Ферма", L"Балка"});
    const SiblingState& girder = LoadSibling(GIRDER_FILE, {L"Ферма", L"Связь"});
    AddRecord(DoorRecord());
    Construct([](const Dialog3D& dialog) {
        EXPECT_THAT(dialog.Boxes().Rows(),
                    ElementsAre(L"doors", kSteel, L"Балка", L"Ферма", L"Балка", kSteel, L"Ферма", L"Связь"));
        dialog.Boxes().Toggle(L"Балка");
        // The index counts rows with the same text from 0, so 1 clears the girder library's item
        // and leaves the first sibling's checked.
        dialog.Boxes().Toggle(L"Ферма", 1);
        dialog.Preview();
    });

    EXPECT_THAT(NamesOf(ActiveComponents()), ElementsAre(L"door", L"Ферма", L"Балка", L"Связь"));
    // A cleared item keeps its slot but loses its text, so the items after it hold their
    // positions.
    EXPECT_THAT(km.received, ElementsAre("", km.offered[1], km.offered[2]));
    EXPECT_THAT(girder.received, ElementsAre("", girder.offered[1]));
    EXPECT_EQ(girder.copyFolder, "");
    EXPECT_EQ(ActiveComponents().at(1).file, beamFile);
}

TEST_F(Construction3D, InAnExportOneSiblingIsGivenTheFolderAndTheOtherIsCopiedOver)
{
    LoadSibling(GIRDER_KM_FILE, {L"Балка 1", L"Балка 2"});
    const SiblingState& girder = LoadSibling(GIRDER_FILE, {L"Связь"});
    StartCallLog();
    Construct([&](const Dialog3D& dialog) { dialog.Export(folder); });

    // The first sibling finishes its beams in a document of its own, and each is copied over and finished again; the
    // second sibling finishes its own in the assembly.
    std::vector<std::string> finishing;
    for (const std::string& call : TakeCallLog())
        if (call == "Part3D.Update" || call == "Part3D.SetPlacement" || call == "Part3D.ApplyPlacement" ||
            call == "Part3D.FinishComponent")
            finishing.push_back(call);
    // Two beams give 2 calls in their own document and 2 x 4 while copied over; the second sibling
    // adds 1, so 11 are expected.
    EXPECT_THAT(finishing,
                ElementsAre("Part3D.FinishComponent", "Part3D.FinishComponent", "Part3D.Update", "Part3D.SetPlacement",
                            "Part3D.ApplyPlacement", "Part3D.FinishComponent", "Part3D.Update", "Part3D.SetPlacement",
                            "Part3D.ApplyPlacement", "Part3D.FinishComponent", "Part3D.FinishComponent"));

    const Components components = Exported();
    ASSERT_THAT(NamesOf(components), ElementsAre(L"Балка 1", L"Балка 2", L"Связь"));
    // The copied beam points into the export folder, while the second sibling's component below
    // still names its source file.
    EXPECT_EQ(components[1].file, folder + L"\\vpm\\beam.vpm");
    EXPECT_EQ(components[1].flag, 2);
    EXPECT_EQ(VariableOf(components[1], L"L"), 6001);
    EXPECT_THAT(components[1], HasOrigin({1000, 0, 0}));
    EXPECT_EQ(components[2].file, beamFile);
    // Compared without regard to case, as Windows paths are.
    EXPECT_THAT(girder.copyFolder, testing::StrCaseEq(std::string(ToAnsi(folder + L"\\vpm"))));
}

TEST_F(Construction3D, ASiblingsTextStaysWithinItsItemAndOneWithoutObjectsIsLeftAlone)
{
    const SiblingState& km = LoadSibling(GIRDER_KM_FILE, {std::wstring(255, L'x'), L"next"});
    const SiblingState& girder = LoadSibling(GIRDER_FILE, {});
    Construct([](const Dialog3D& dialog) {
        EXPECT_THAT(dialog.Boxes().Rows(), ElementsAre(kSteel, std::wstring(255, L'x'), L"next"));
        dialog.Preview();
    });

    // Of the 255 characters offered, 254 reach the sibling, and the next item arrives intact.
    EXPECT_THAT(km.received, ElementsAre(std::string(254, 'x'), "next"));
    EXPECT_EQ(girder.builds, 0);
}

TEST_F(Construction3D, WithoutADocumentOrAnIteratorNoDialogOpens)
{
    for (const char* call : {"NewDocument3D", "OpenObjectIterator"}) {
        FailCalls(call);
        RunCommand(IDM_CONSTRUCT_3D, [] { EXPECT_THAT(driver::OpenWindows(), IsEmpty()); });
        // Makes sure the fault was really met; a command that stopped earlier for another reason
        // would pass otherwise.
        EXPECT_EQ(LastFailedCall(), call);
        StopFailing();
    }
}

TEST_F(Construction3D, WhicheverHostCallFailsTheSheetStaysAndTheNextPreviewIsWhole)
{
    AddRecord(DoorRecord(), {100, 200}, 30);
    AddRecord(Mirrored(WallRecord()));
    const auto preview = [] {
        // A failed call may keep the dialog from opening, and waiting for it would then be in
        // vain, so look for the preview button first.
        if (!driver::OpenWindows().empty() && GetDlgItem(driver::OpenWindows().front().Handle(), IDC_3D_PREVIEW))
            Dialog3D().Preview();
        ConfirmAll();
    };
    const auto check = [] {
        if (LastFailedCall().empty()) {
            EXPECT_THAT(NamesOf(ActiveComponents()), ElementsAre(L"door", L"wall_900x120x2100_sym"));
        }
        // Closes documents until none is left, so that the next run does not read an assembly from
        // this one.
        while (CloseDocument3D(ActiveDocument3D())) {
        }
    };
    SweepHostCalls({.run = [&] { RunCommand(IDM_CONSTRUCT_3D, preview); }, .check = check});
}

} // namespace
