/*
 * Calls the library's exported functions directly and checks the components they place in a 3D
 * document: position, name, file, variables and colour. Load starts the library with
 * CreateModel3d, which has to come before models can be found. From there a sheet goes straight
 * into a new assembly through Build, or is taken as a floor by CreateFloor3d and waits inside the
 * library for BuildModel or the next BuildFloor3d. TearDown compares the interfaces still held
 * with the number left by the start-up.
 */
#include "objmodel/bases/columns.h"
#include "platform/framework/code_page.h"
#include "sdk/plotix.h"
#include "tests/support/model3d/records.h"
#include "tests/support/temp_folder.h"
#include "tests/system/model3d/assembly.h"

#include <cmath>

using namespace standin;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

namespace fs = std::filesystem;

constexpr wchar_t kDoorModel[] = L"libs\\plotix\\bases\\doors\\vpm\\door.vpm";
constexpr PartColour kDoorColour{0x3C78B4, 1};

// The declaration in the header supplies the type and the same word, as text, the name to look up.
// It needs a variable called library in scope.
#define EXPORT(name) library->Export<decltype(name)>(#name)

class Floors3D : public testing::Test {
protected:
    Floors3D() { Load(); }

    void TearDown() override
    {
        EXPECT_THAT(LeftOpen(), IsEmpty());
        EXPECT_EQ(LiveInterfaces(), m_heldByStartUp);
    }

    void Load()
    {
        // Released first: assigning alone would load the new library while the old one was still
        // held, and a restart could keep the old state.
        library.reset();
        library = Library::Load(L"libs\\plotix\\plotix_old.vlx");
        EXPORT(CreateModel3d)();
        m_heldByStartUp = LiveInterfaces();
    }

    /// Builds the current sheet into a new assembly, with copies of the parts when a folder is given.
    Components Build(const std::wstring& copyFolder = {})
    {
        EXPORT(BuildFloor3d)(NewAssembly(), 0, 0, 0, 0, ToAnsi(copyFolder).GetString());
        return ActiveComponents();
    }

    std::wstring NewFolder(const std::wstring& name)
    {
        fs::create_directory(name);
        return InStage(name);
    }

    static int OpenedDocuments() { return CallCount("Document3D.Open") + CallCount("Document3D.Create"); }

    std::unique_ptr<Library> library;
    int m_heldByStartUp = 0;
};

TEST_F(Floors3D, EachProjectionHasItsAxes)
{
    const double c = std::sqrt(3.0) / 2;
    const double s = 0.5;
    const Point3D along{c, s, 0}, back{-c, -s, 0}, left{-s, c, 0}, right{s, -c, 0}, up{0, 0, 1}, down{0, 0, -1};
    // Mirroring swaps left for right and leaves #1 as it was. For GOST both directions are zero,
    // so all three points of the placement coincide.
    const struct {
        const wchar_t* projection;
        bool mirrored;
        Point3D first, second;
    } cases[] = {
        {L"#1", false, along, up},  {L"#2", false, along, left}, {L"#3", false, back, left},
        {L"#4", false, down, left}, {L"#5", false, up, left},    {L"GOST", false, {}, {}},
        {L"#1", true, along, up},   {L"#2", true, along, right}, {L"#3", true, back, right},
        {L"#4", true, down, right}, {L"#5", true, up, right},
    };
    for (const auto& each : cases) {
        ObjectBlob door = DoorRecord();
        door.projectionName = each.projection;
        door.mirrored = each.mirrored;
        // Expected as z = 1250, a thousand times the level.
        door.level = 1.25;
        AddRecord(door, {100, -200}, 30);
    }

    const Components components = Build();
    ASSERT_EQ(components.size(), std::size(cases));
    for (std::size_t i = 0; i < components.size(); ++i)
        EXPECT_THAT(components[i], StandsAt({100, -200, 1250}, cases[i].first, cases[i].second)) << "case " << i;
}

TEST_F(Floors3D, AComponentIsTheModelInPlaceWithTheObjectsNumbers)
{
    ObjectBlob door = DoorRecord();
    // The added 7 does not turn up among the variables; the named column does, as Gap = 3.
    door.params.emplace_back(L"7");
    door.columnNames[L"Gap"] = db::column::kMinCount;
    AddRecord(door);
    AddRecord(SampleRecord(L"doors", L"missing.vpm", L""), {5, 6});

    const Components components = Build();
    ASSERT_THAT(NamesOf(components), ElementsAre(L"door", L"missing"));
    EXPECT_EQ(components[0].file, InStage(kDoorModel));
    EXPECT_EQ(components[0].flag, 1);
    EXPECT_EQ(components[0].variables,
              (std::vector<PartVariable>{{L"L", 900}, {L"B", 120}, {L"H", 2100}, {L"Gap", 3}}));
    EXPECT_EQ(components[0].colourMode, ModelPart::kInheritedColour);
    EXPECT_EQ(components[1].file, L"");
    EXPECT_THAT(components[1], HasOrigin({5, 6, 0}));
    // The document is neither rebuilt nor saved.
    EXPECT_THAT(ModelOf().value().calls,
                ElementsAre("Part3D.SetComponentOption(0)", "Part3D.FinishComponent", "Part3D.CommitComponent(1)",
                            "Part3D.SetComponentOption(0)", "Part3D.FinishComponent", "Part3D.CommitComponent(1)"));
    EXPECT_THAT(Refusals(), IsEmpty());
    EXPECT_EQ(CallCount("EndLibraryOperation"), 0);
}

TEST_F(Floors3D, AFlaggedBaseStandsHalfItsHeightHigher)
{
    library.reset();
    WriteTextFile(InStage(L"data\\plotix.libs"), L"[Libs]\ndoors=\"{BasePath}\\bases\\doors\\doors.vgl[1]\"\n"
                                                 L"walls=\"{BasePath}\\bases\\walls\\walls.vgl\"\n");
    Load();
    AddRecord(DoorRecord());
    AddRecord(WallRecord());

    // The doors entry ends in [1] and is raised by 2100 / 2 = 1050; the walls entry has no such
    // mark and stays at 0.
    EXPECT_THAT(Build(), ElementsAre(HasOrigin({0, 0, 1050}), HasOrigin({0, 0, 0})));
}

TEST_F(Floors3D, StairsAndColumnsTakeTheColoursThatWereSet)
{
    AddRecord(SampleRecord(L"columns", L"column.vpm", L"Колонна крайняя"));
    AddRecord(Mirrored(SampleRecord(L"stairs", L"stair.vpm", L"Лестницы")));
    AddRecord(SampleRecord(L"stairs", L"stair.vpm", L"лестница"));
    AddRecord(Mirrored(DoorRecord()));
    EXPECT_EQ(Build().at(0).colour, (PartColour{0xA0A0A0, 1}));

    // The second number of each pair is taken away from 1: 0.25 gives 0.75 in the colour expected
    // below.
    EXPORT(SetColorPropertiesPX)(0x0000FF, 0.25, 0x00FF00, 0.5);
    const Components components = Build();
    ASSERT_EQ(components.size(), 4u);
    EXPECT_EQ(components[0].colour, (PartColour{0x0000FF, 0.75}));
    EXPECT_EQ(components[0].colourMode, 0);
    EXPECT_EQ(components[1].colour, (PartColour{0x00FF00, 0.5}));
    EXPECT_EQ(components[2].colourMode, ModelPart::kInheritedColour);
    EXPECT_EQ(components[3].colour, kDoorColour);
}

TEST_F(Floors3D, AMirroredPartIsMadeOnceForAModelAndASize)
{
    // A copied file takes over the read-only attribute, which would stop the copy from being
    // changed, so it has to be cleared there.
    fs::permissions(kDoorModel, fs::perms::owner_read);
    const std::wstring folder = NewFolder(L"копии");
    AddRecord(Mirrored(DoorRecord()));
    const ModelPart first = Build(folder).at(0);
    EXPECT_EQ(OpenedDocuments(), 2);
    EXPECT_EQ(first.file, folder + L"\\door_900x120x2100_sym.vpm");
    EXPECT_EQ(first.colour, kDoorColour);

    const std::wstring baseCopy = folder + L"\\door_900x120x2100_bas.vpm";
    // The mirrored part is derived from the resized base copy, so it has 900 while the model in
    // place keeps its 800.
    const ModelPart mirrored = ReadModelFile(first.file).value().part;
    EXPECT_EQ(mirrored.mirrorOf, baseCopy);
    EXPECT_EQ(VariableOf(mirrored, L"L"), 900);
    EXPECT_FALSE(GetFileAttributesW(baseCopy.c_str()) & FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(VariableOf(ReadModelFile(kDoorModel).value().part, L"L"), 800);

    ResetCalls();
    AddRecord(Mirrored(DoorRecord()));
    // Same model and same size as the first, so the finished part is used again and no document is
    // opened.
    const ModelPart second = Build(folder).at(1);
    EXPECT_EQ(OpenedDocuments(), 0);
    EXPECT_EQ(second.file, first.file);
    EXPECT_EQ(second.colour, kDoorColour);

    ObjectBlob wider = Mirrored(DoorRecord());
    wider.params[db::column::kLength] = 1000.5;
    AddRecord(wider);
    const ModelPart third = Build(folder).at(2);
    EXPECT_EQ(third.name, L"door_1000i5x120x2100_sym");
    EXPECT_EQ(VariableOf(third, L"L"), 1000.5);
}

TEST_F(Floors3D, AfterARestartTheMirroredPartIsKeptAndOnlyItsColourIsLookedFor)
{
    AddRecord(Mirrored(DoorRecord()));
    const std::wstring file = Build().at(0).file;
    EXPECT_EQ(file, InStage(L"data\\vpm\\door_900x120x2100_sym.vpm"));

    // A restarted library has forgotten the part's colour but finds its file, so it opens one
    // document to read the colour and creates none.
    Load();
    ResetCalls();
    EXPECT_EQ(Build().at(0).colour, kDoorColour);
    EXPECT_EQ(CallCount("Document3D.Open"), 1);
    EXPECT_EQ(CallCount("Document3D.Create"), 0);

    Load();
    ResetCalls();
    // With the model already open in a view, the colour comes from there. The door's view is the
    // second, so the views have to be told apart.
    AddModelView(InStage(L"libs\\plotix\\bases\\walls\\vpm\\wall.vpm"));
    AddModelView(InStage(kDoorModel));
    const ModelPart door = Build().at(0);
    EXPECT_EQ(door.file, file);
    EXPECT_EQ(door.colour, kDoorColour);
    EXPECT_EQ(OpenedDocuments(), 0);
}

TEST_F(Floors3D, AMirroredPartThatFailedIsNotKept)
{
    AddRecord(Mirrored(DoorRecord()));
    int round = 0;
    for (const char* call : {"Document3D.Open", "Document3D.Save", "Document3D.Create", "Part3D.MakeFromPartFile"}) {
        // A new folder each round keeps a part finished in one round from hiding the failure in
        // the next.
        const std::wstring folder = NewFolder(L"try" + std::to_wstring(++round));
        FailCall(call, 1);
        Build(folder);
        EXPECT_EQ(LastFailedCall(), call);
        EXPECT_EQ(VariableOf(Build(folder).at(0), L"L"), 900) << call;
    }
}

TEST_F(Floors3D, FloorsStackAndWaitForADocument)
{
    ObjectBlob raised = WallRecord();
    raised.level = 0.2;
    AddRecord(DoorRecord(), {1, 2});
    EXPORT(CreateFloor3d)(0);
    NewSheet();
    const HostRef wall = AddRecord(raised, {3, 4});
    EXPORT(CreateFloor3d)(3000);
    EXPECT_EQ(DataOf(wall), StoredForm(raised));

    // Neither call has a 3D document to build into, so both must leave the two floors waiting.
    EXPORT(BuildModel)();
    EXPORT(BuildFloor3d)(12345, 0, 0, 0, 0, "");
    NewAssembly();
    EXPORT(BuildModel)();
    EXPORT(BuildModel)();
    // The wall's z is the floor's 3000 plus 0.2 x 1000 for its own level.
    EXPECT_THAT(ActiveComponents(), ElementsAre(HasOrigin({1, 2, 0}), HasOrigin({3, 4, 3200})));
    EXPECT_FALSE(ModelOf()->rebuilt || ModelOf()->saved);

    EXPORT(CreateFloor3d)(0);
    // The start-up drops floors still waiting, so the count stays at 2.
    EXPORT(CreateModel3d)();
    EXPORT(BuildModel)();
    EXPECT_EQ(ActiveComponents().size(), 2u);
}

TEST_F(Floors3D, AFloorEndsAtTheFirstObjectThatIsNoLongerValid)
{
    AddRecord(DoorRecord(), {1, 2});
    ASSERT_TRUE(MakeInvalid(AddRecord(WallRecord(), {3, 4})));
    AddRecord(DoorRecord(), {5, 6});

    // The door at {5, 6} lies past the invalid wall and is left out, whether the sheet goes in as
    // a floor or directly.
    EXPORT(CreateFloor3d)(0);
    NewAssembly();
    EXPORT(BuildModel)();
    EXPECT_THAT(ActiveComponents(), ElementsAre(HasOrigin({1, 2, 0})));
    EXPECT_THAT(Build(), ElementsAre(HasOrigin({1, 2, 0})));
}

TEST_F(Floors3D, BuildingAFloorAddsTheEarlierOnesOnSharedCopies)
{
    const std::wstring folder = NewFolder(L"Этаж 2");
    WriteTextFile(folder + L"\\door_0.vpm", L"left by an earlier export");
    AddRecord(DoorRecord());
    EXPORT(CreateFloor3d)(-3000);

    const Components components = Build(folder);
    ASSERT_THAT(components, ElementsAre(HasOrigin({0, 0, -3000}), HasOrigin({0, 0, 0})));
    // Numbering starts again at 0 on each floor, so both doors share one copy, even where a file
    // of that name already existed.
    EXPECT_EQ(components[0].file, folder + L"\\door_0.vpm");
    EXPECT_EQ(components[1].file, folder + L"\\door_0.vpm");

    EXPORT(BuildFloor3d)(NewAssembly(), 0, 0, 0, 0, nullptr);
    EXPECT_THAT(NamesOf(ActiveComponents()), ElementsAre(L"door"));
}

TEST_F(Floors3D, AnObjectThatDoesNotLoadLeavesNothingInTheNext)
{
    ObjectBlob broken = Mirrored(DoorRecord());
    broken.level = 9;
    LibraryData cut = StoredForm(broken);
    // One record is a byte short and the next belongs to another library. Had either left its data
    // behind, the wall would be named as mirrored or stand at 9000.
    cut.bytes.pop_back();
    LibraryData foreign = StoredForm(broken);
    foreign.name = L"another_library";
    AddMacro(cut);
    AddMacro(foreign);
    AddMacro();
    AddRecord(WallRecord());

    const Components components = Build();
    EXPECT_THAT(NamesOf(components), ElementsAre(L"wall"));
    EXPECT_THAT(components, ElementsAre(HasOrigin({0, 0, 0})));
}

TEST_F(Floors3D, WithoutTheStartUpNoModelIsKnown)
{
    library.reset();
    library = Library::Load(L"libs\\plotix\\plotix_old.vlx");
    // CreateModel3d has not run, so no interfaces may be held when the test ends.
    m_heldByStartUp = 0;
    AddRecord(DoorRecord(), {7, 8});
    NewAssembly();
    EXPORT(CreateFloor3d)(0);
    EXPORT(BuildModel)();

    ASSERT_THAT(ActiveComponents(), ElementsAre(HasOrigin({7, 8, 0})));
    EXPECT_EQ(ActiveComponents()[0].file, L"");
    // A floor that is never built goes with the library.
    EXPORT(CreateFloor3d)(0);
}

TEST_F(Floors3D, AnErrorRaisedInsideAnExportStaysThere)
{
    library.reset();
    library = Library::Load(L"libs\\plotix\\plotix_old.vlx");
    AddRecord(DoorRecord());
    ResetCalls();
    FailCalls("IApplication::QueryInterface");
    EXPORT(CreateModel3d)();
    EXPORT(SetColorPropertiesPX)(0, 0, 0, 0);
    EXPECT_THAT(Build(), IsEmpty());
    // One attempt for each of the three exports called; an early failure does not stop later ones
    // from trying.
    EXPECT_EQ(CallCount("IApplication::QueryInterface"), 3);

    StopFailing();
    EXPECT_THAT(Build(), testing::SizeIs(1));
}

TEST_F(Floors3D, WhicheverHostCallFailsNothingStaysOpenAndTheNextBuildIsWhole)
{
    AddRecord(DoorRecord());
    AddRecord(Mirrored(WallRecord()));
    const int held = LiveInterfaces();
    // Fails the first host call, then the second, and so on until n passes the last one and
    // nothing fails.
    for (int n = 1;; ++n) {
        const std::wstring folder = NewFolder(L"try" + std::to_wstring(n));
        ResetCalls();
        FailCall(n);
        Build(folder);
        if (LastFailedCall().empty()) {
            EXPECT_GT(n, 50);
            break;
        }
        SCOPED_TRACE(LastFailedCall());
        ASSERT_THAT(LeftOpen(), IsEmpty());
        ASSERT_EQ(LiveInterfaces(), held);
        // The second build goes into the same folder, so leftovers of the failed one must not
        // spoil it.
        ASSERT_THAT(NamesOf(Build(folder)), ElementsAre(L"door_0", L"wall_900x120x2100_sym"));
    }
}

} // namespace
