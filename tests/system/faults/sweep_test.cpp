// The main flows, with each of their host calls failing in turn. Changing marks, converting old objects and building
// in 3D are swept beside their other tests.
#include "sdk/plotix.h"
#include "tests/support/system/fault_sweep.h"
#include "tests/support/system/system_test.h"

#include <filesystem>
#include <set>

using namespace standin;
namespace fs = std::filesystem;

namespace {

constexpr int kMovingEndOfPost = 1;

/// The host answers a failure of these as it answers "no more".
bool EndsAWalkEarly(const std::string& call)
{
    return call == "StepObjectIterator" || call == "IsObjectValid" || call == "StepAttributeIterator";
}

bool MaySpoilADrawing(const std::string& call)
{
    // A failure of these looks like a fragment without variables.
    static const std::set<std::string> kVariables = {"GetInsertionVariables", "GetArrayCount"};
    // One part that cannot be read or tidied does not make its whole fragment unusable.
    static const std::set<std::string> kOnePart = {"GetObjectParameters", "GetObjectLayer",    "SetObjectLayer",
                                                   "GetObjectInterface",  "DeleteDocObject",   "OpenAttributeIterator",
                                                   "GetAttributeType",    "ReadAttributeValue"};
    return EndsAWalkEarly(call) || kVariables.contains(call) || kOnePart.contains(call);
}

class Faults : public SystemTest {
protected:
    Faults()
    {
        fs::copy(BASE_FOLDER, m_stage / "post");
        const fs::path list = m_stage / "libs" / "plotix" / "plotix.libs";
        WritePrivateProfileStringW(L"Libs", L"post", (L'"' + m_post.wstring() + L'"').c_str(), list.c_str());
        WritePrivateProfileStringW(L"ObjectDlg", L"DlgObjLibs", L"\"post$\"", m_settings.c_str());

        AddLine({-500, -500}, {500, -500});
        m_neighbour = Insert(m_post, kNeighbourPlace);
    }

    HostRef Insert(const fs::path& library, Point at) const
    {
        return Library().Export<decltype(pxInsertMacroPX_2010)>("pxInsertMacroPX_2010")(library.c_str(), 0, 0, 0, at.x,
                                                                                        at.y, 0.0, 30.0, 0);
    }

    HostRef InsertDoor() const { return Insert(m_stage / "libs" / "plotix" / "bases" / "doors" / "doors.vgl", {}); }

    /// Far cheaper than another run through the dialog.
    void InsertAnotherPost() const { EXPECT_EQ(Figures(Insert(m_post, kNeighbourPlace)), Figures(m_neighbour)); }

    /// A post as the dialog makes it, turned and mirrored.
    HostRef MirroredPost() const
    {
        const HostRef post = PlaceBetween(kPost, {100, 200}, {400, 600});
        Mirror(post, {0, 0}, {0, 1});
        Grab(post);
        return post;
    }

    void SweepPlacing(const std::wstring& mode, const std::vector<CursorEvent>& events, Shard shard)
    {
        // The dialog remembers the object and the mode, but a try may leave it remembering others.
        Delete(Designer::Insert(kPost, mode, events).at(0));
        const fs::path remembered = m_stage / "remembered.ini";
        fs::copy_file(m_settings, remembered);
        const auto prepare = [&] {
            CopyFileW(remembered.c_str(), m_settings.c_str(), FALSE);
            QueueEvents(events);
        };
        // Without a preview the user sees that there is no base point and no pair, and gets the object by its origin.
        bool previewLost = false;
        const auto confirm = [&] {
            const std::vector<driver::Window> open = driver::OpenWindows();
            previewLost =
                !open.empty() && GetDlgItem(open.front().Handle(), IDC_PLACEMENT_MODE) &&
                std::ranges::count(open.front().Item(IDC_PLACEMENT_MODE).Items(), ObjectDialog::kByTwoPoints) == 0;
            ConfirmAll();
        };
        SweepHostCalls({.prepare = prepare,
                        .run = [&] { RunCommand(IDM_OBJECT, confirm); },
                        .next = [&] { InsertAnotherPost(); },
                        .excused = [&](const std::string& call) { return previewLost || MaySpoilADrawing(call); }},
                       shard);
    }

    static inline const driver::Texts kPost = {L"Posts", L"Post"};

private:
    static constexpr Point kNeighbourPlace = {5000, 0};

    const fs::path m_stage = StageFolder();
    const fs::path m_post = m_stage / "post" / "post.vgl";
    const fs::path m_settings = m_stage / "data" / "plotix.ini";
    HostRef m_neighbour = 0;
};

/// Every try opens the object dialog, so these sweeps come in shards.
class DialogFaults : public Faults, public testing::WithParamInterface<int> {
public:
    static constexpr int kShards = 6;

protected:
    Shard ThisShard() const { return {GetParam(), kShards}; }
};

INSTANTIATE_TEST_SUITE_P(Shard, DialogFaults, testing::Range(0, DialogFaults::kShards));

TEST_P(DialogFaults, PlacingByAPoint)
{
    SweepPlacing(ObjectDialog::kByPoint, {CursorEvent::Click(200, 300)}, ThisShard());
}

TEST_P(DialogFaults, PlacingByAPointAndAnAngle)
{
    SweepPlacing(ObjectDialog::kByPointAndAngle, {CursorEvent::Click(200, 300, 45)}, ThisShard());
}

TEST_P(DialogFaults, PlacingByTwoPoints)
{
    SweepPlacing(ObjectDialog::kByTwoPoints,
                 {CursorEvent::Click(100, 0), CursorEvent::Move(500, 0), CursorEvent::Click(100, 1500)}, ThisShard());
}

TEST_P(DialogFaults, Editing)
{
    const HostRef original = MirroredPost();
    HostRef post = 0;
    SweepHostCalls({.prepare =
                        [&] {
                            post = Copy(original, {0, 1000});
                        },
                    .run = [&] { Drive([&] { Library().Edit(post); }, ConfirmAll); },
                    .next = [&] { InsertAnotherPost(); },
                    .excused = MaySpoilADrawing},
                   ThisShard());
}

TEST_F(Faults, Stretching)
{
    const HostRef original = MirroredPost();
    HostRef post = 0;
    const auto stretch = [&] {
        if (const auto session = HotPointSession::Open(Library(), post))
            session->Drag(kMovingEndOfPost, {-900, 1800});
    };
    SweepHostCalls({.prepare = [&] { post = Copy(original, {0, 1000}); }, .run = stretch, .excused = MaySpoilADrawing});
}

TEST_F(Faults, TakingOverAMirroring)
{
    HostRef door = 0;
    const auto prepare = [&] {
        door = InsertDoor();
        Mirror(door, {1000, 0}, {1000, 1});
    };
    SweepHostCalls(
        {.prepare = prepare,
         .run = [&] { HotPointSession::Open(Library(), door); },
         .check = [&] { EXPECT_NO_THROW(RecordOf(door)); },
         // A refused nudge back leaves the door a micron off.
         .excused = [](const std::string& call) { return EndsAWalkEarly(call) || call == "SetMacroPlacement"; }});
}

TEST_F(Faults, AnObjectWhoseMirroringCannotBeTakenOverIsNotDrawnAnew)
{
    const HostRef post = PlaceBetween(kPost, {100, 200}, {400, 600});
    Mirror(post, {0, 0}, {0, 1});
    const SheetState before = SheetState::Now();
    FailCalls("SetMacroPlacementEx");

    Drive([&] { Library().Edit(post); }, ConfirmAll);
    EXPECT_FALSE(Grab(post)->Drag(kMovingEndOfPost, {-900, 1800}));
    EXPECT_EQ(SheetState::Now(), before);
}

TEST_F(Faults, InsertingByExport)
{
    const std::vector<HostRef> others = SheetObjects();
    HostRef door = 0;
    const auto check = [&] {
        EXPECT_EQ(SheetObjects().size(), others.size() + (door != 0));
        if (door != 0) {
            EXPECT_NO_THROW(RecordOf(door));
        }
    };
    SweepHostCalls({.run = [&] { door = InsertDoor(); }, .check = check, .excused = MaySpoilADrawing});
}

TEST_F(Faults, StartingUp)
{
    // The library's first command connects to both automation interfaces; this one needs nothing else.
    SweepHostCalls({.prepare = [&] { Reload(); },
                    .run = [&] { RunCommand(IDM_CONVERT_OLD_OBJECTS, ConfirmAll); },
                    .next = [&] { InsertAnotherPost(); }});
}

TEST_F(Faults, RoundsOfWorkLeaveNothingBehind)
{
    const auto round = [&] {
        const HostRef post = Edit(PlaceBetween(kPost, {0, 0}, {1000, 0}));
        Mirror(post, {0, 0}, {0, 1});
        Delete(Drag(post, kMovingEndOfPost, {-1500, 0}));
        Delete(InsertDoor());
        Designer::Insert(kPost, ObjectDialog::kByPoint, {CursorEvent::Move(1, 1), CursorEvent::Cancel()});
        return std::tuple(LiveEntities(), LiveArrays(), LiveInterfaces());
    };

    const SheetState before = SheetState::Now();
    const auto afterFirst = round();
    EXPECT_EQ(round(), afterFirst);
    EXPECT_EQ(SheetState::Now(), before);
}

} // namespace
