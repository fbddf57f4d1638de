/*
 * Checks what surrounds the commands: the exported information, the one-time start-up, the ban on
 * nesting, the need for a sheet and the recovery from errors. Much of the proof lies in counting
 * host calls. A command that gets through or is refused with a message ends with one
 * EndLibraryOperation, so the counts tell how many were carried to their end and which were
 * dropped before that.
 */
#include "tests/support/system/system_test.h"

#include "standin/host/steering_automation.h"
#include "tests/support/temp_folder.h"
#include "tests/support/ui/shell_spy.h"

using standin::CallCount;
using standin::CursorEvent;

using Commands = SystemTest;

namespace {

// Still makes the library start up, but opens no dialog, so the tests can watch the start-up by
// itself.
constexpr unsigned kNoSuchCommand = 7;

CString InStage(const wchar_t* path)
{
    return standin::StageFolder() + L'\\' + path;
}

} // namespace

TEST_F(Commands, TheLibraryTellsOfItselfWithoutCallingTheHost)
{
    EXPECT_EQ(Library().Name(), L"plotix_old");
    EXPECT_EQ(Library().DisplayName(), L"Плотикс");
    EXPECT_EQ(Library().Export<unsigned __stdcall()>("LIBRARYID")(), 7000u);
    const auto toolBar = Library().Export<int __stdcall(int, int)>("LibToolBarId");
    EXPECT_THAT((std::array{toolBar(1, 0), toolBar(1, 1), toolBar(2, 0)}), testing::ElementsAre(3000, -1, -1));
    const auto bitmaps = Library().Export<unsigned __stdcall(unsigned)>("LibraryBmpBeginID");
    EXPECT_THAT((std::array{bitmaps(0), bitmaps(3), bitmaps(4)}), testing::ElementsAre(1000u, 4000u, 0u));
    for (const char* callback : {"CURSOR", "PLACEMENT", "STRAIN"})
        EXPECT_TRUE(Library().Export<void()>(callback)) << callback;

    void* object = nullptr;
    const auto entry = Library().Export<void __stdcall(int, int, void**)>("LibObjInterfaceEntry");
    // An unknown first argument and a null result pointer are turned away before the host is
    // called. The two calls after them do reach the host, and each ends its operation, but with no
    // object set for editing the result stays null.
    entry(2, 1, &object);
    entry(1, 1, nullptr);
    EXPECT_EQ(CallCount(), 0);
    entry(1, 2, &object);
    entry(1, 1, &object);
    EXPECT_EQ(CallCount("EndLibraryOperation"), 2);
    EXPECT_EQ(object, nullptr);
}

TEST_F(Commands, StartUpIsTriedUntilItSucceedsAndThenNeverAgain)
{
    const CString api7 = InStage(L"vapi7.dll");
    const CString away = InStage(L"away.dll");
    const CString list = InStage(L"data\\plotix.libs");
    // With this DLL moved away the start-up fails: the command calls nothing in the host and
    // writes no list. Once it is back, the next command starts up, and the one after that does not
    // ask for the host's path again.
    ASSERT_TRUE(MoveFileW(api7.GetString(), away.GetString()));
    RunCommand(kNoSuchCommand);
    EXPECT_EQ(CallCount(), 0);
    EXPECT_EQ(ReadTextFile(list), L"");

    ASSERT_TRUE(MoveFileW(away.GetString(), api7.GetString()));
    RunCommand(kNoSuchCommand);
    RunCommand(kNoSuchCommand);
    EXPECT_EQ(CallCount("GetHostFilePath"), 1);
    EXPECT_EQ(CallCount("EndLibraryOperation"), 2);

    // The default list is copied, and is written at unload only once a base has been loaded.
    Reload();
    // Equality with the default list also shows that the unload inside Reload wrote nothing of its
    // own into it.
    EXPECT_EQ(ReadTextFile(list), ReadTextFile(InStage(L"libs\\plotix\\plotix.libs")));
    RunCommand(101, [] { ObjectDialog().Cancel(); });
    Unload();
    EXPECT_EQ(standin::LiveInterfaces(), 0);
    // Find gives -1 when the text is absent. The leading line break asks for the key at the start
    // of a line.
    EXPECT_GE(ReadTextFile(list).Find(L"\nBasePath="), 0);
}

TEST_F(Commands, NeedASheetAndDoNotNest)
{
    const ShellSpy shell;
    // The inner command runs while the door is being placed. It has to be dropped without a trace:
    // nothing started, and one ended operation, which is that of the placement.
    Insert(samples::kDoor, ObjectDialog::kByPoint,
           {CursorEvent::Do([this] { Library().Export<void __stdcall(unsigned)>("LIBRARYENTRY")(IDM_BASE_EDITOR); })});
    EXPECT_THAT(shell.Calls(), testing::IsEmpty());
    EXPECT_EQ(CallCount("EndLibraryOperation"), 1);

    RunCommand(IDM_BASE_EDITOR);
    ASSERT_THAT(shell.Calls(), testing::SizeIs(1));
    EXPECT_EQ(shell.Calls()[0].file, standin::StageFolder() + L"\\libs\\plotix\\EDB\\Basecraft.exe");

    standin::CloseSheet(standin::CurrentDocument());
    RunCommand(IDM_BASE_EDITOR, [] {
        EXPECT_EQ(driver::AnswerMessageBox(), L"Документ не активизирован или не является листом/фрагментом");
    });
    EXPECT_THAT(shell.Calls(), testing::SizeIs(1));
    EXPECT_EQ(CallCount("EndLibraryOperation"), 3);
}

TEST_F(Commands, AnObjectThatIsDamagedOrAnothersOpensNoDialog)
{
    // The bytes begin with the number 4, as the current record does, and break off one byte later.
    // The empty script below says that no dialog or message is expected for it.
    const HostRef damaged = standin::AddMacro(standin::LibraryData{.name = L"plotix_old", .bytes = {4, 0, 0, 0, 1}});
    const HostRef foreign = standin::AddMacro(standin::LibraryData{.name = L"girder", .bytes = {1}});
    const SheetState before = SheetState::Now();

    Drive([&] { Library().Edit(damaged); }, [] {});
    EXPECT_EQ(standin::HotPointSession::Open(Library(), damaged), nullptr);
    Drive([&] { Library().Edit(foreign); },
          [] { EXPECT_TRUE(driver::AnswerMessageBox(IDNO).starts_with(L"На чертеже обнаружены Плотиксы ранних")); });
    EXPECT_EQ(SheetState::Now(), before);
    // One each for the damaged edit, the refused hot point session and the other library's object.
    EXPECT_EQ(CallCount("EndLibraryOperation"), 3);
}

TEST_F(Commands, TheHostMayBringItsOwnSettingsForTheDialog)
{
    // The named section limits the dialog to the walls: the tree has a single root, and adding a
    // base is disabled.
    WriteTextFile(InStage(L"libs\\plotix\\walls.ini"), L"[Mine]\nDlgObjLibs=\"walls$\"\n");
    standin::CommandParameters parameters{{L"Стены проекта", L"walls.ini", L"Mine"}};
    standin::SetCommandParameters(parameters);
    RunCommand(IDM_OBJECT, [] {
        const ObjectDialog dialog(L"Стены проекта");
        EXPECT_THAT(dialog.Item(IDC_TREE).TreeChildren(), testing::ElementsAre(L"Стены"));
        EXPECT_FALSE(dialog.Item(IDC_ADD_BASE).IsEnabled());
        dialog.Cancel();
    });

    // A dialog that opened now would be left open, which fails the step.
    parameters.arrayType = 23;
    standin::SetCommandParameters(parameters);
    RunCommand(IDM_OBJECT);
}

TEST_F(Commands, AnErrorEndsOneCommandOnly)
{
    // This command stops at once, with no message and no ended operation. Had it gone on counting
    // as running, the next one would be dropped as nested and would not show its message.
    standin::FailCall("IApplication::GetActiveDocument", 1);
    RunCommand(IDM_OBJECT);
    EXPECT_EQ(CallCount("EndLibraryOperation"), 0);

    standin::SetDocumentsLocked(true);
    RunCommand(IDM_OBJECT, [] { EXPECT_TRUE(driver::AnswerMessageBox().starts_with(L"Документ не активизирован")); });
    EXPECT_EQ(CallCount("EndLibraryOperation"), 1);
}
