// Opening the object dialog on a big base should cost what the tree control itself needs for the items, and little
// more.

#include "bench/support/bench.h"
#include "objdialog/object/dlg_object.h"
#include "objmodel/placed/object.h"
#include "objmodel/registry/databases.h"
#include "platform/framework/format.h"
#include "resources/plotix/resource_ids.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr int kGroups = 20;
constexpr int kFolders = 20;
constexpr int kRows = 50;
constexpr int kItems = 1 + kGroups * (1 + kFolders * (1 + kRows));

/// Writes the base, with settings that open on its last row and others that list no base.
void WriteFiles(const TempFolder& folder)
{
    std::wstring base = L"[DATA_0]\nEDIT_1=P[L]\n";
    for (int group = 0; group < kGroups; ++group) {
        for (int kind = 0; kind < kFolders; ++kind) {
            base += Format(L"FOLDER=group %i|kind %i\nPROJECTION=0|#1|plan\n", group, kind);
            for (int row = 0; row < kRows; ++row)
                base += Format(L"\"size %i\" 0 0 0 0 %i 250 3000 0 0 0 0 0\n", row, 1000 + row);
        }
    }
    folder.Write(L"big.edb", base + L"[END]\n");
    folder.Write(L"big.vgl", L"fragment \"plan\"\nrect 0, 0, 1000, 250\npoint 0, 0, 0\n");
    folder.Write(L"dialog.ini",
                 Format(L"[Empty]\nShowParam=0\n[Big]\nDlgObjLibs=big$\nSelected=big|group %i|kind %i|size %i|\n",
                        kGroups - 1, kFolders - 1, kRows - 1));
}

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Notes how long it took to get on the screen, and closes itself.
class TimedDialog : public cDlgObject {
public:
    using cDlgObject::cDlgObject;

    double seconds = 0;
    int itemCount = 0;

private:
    bool OnPaint() override
    {
        const bool painted = cDlgObject::OnPaint();
        if (seconds == 0)
            seconds = SecondsSince(m_start);
        itemCount = GetDlgItem(IDC_TREE).Send(TVM_GETCOUNT);
        Post(WM_COMMAND, IDCANCEL);
        return painted;
    }

    Clock::time_point m_start = Clock::now();
};

double SecondsToOpen(const TempFolder& folder, const CString& section, int items)
{
    cObject object;
    TimedDialog dialog(&object, /*editMode=*/false, nullptr);
    dialog.Run(folder / L"dialog.ini", section, {}, 0, {});
    bench::Require(dialog.itemCount == items && object.HasBaseId() == (items > 0), "the dialog shows the base");
    return dialog.seconds;
}

double SecondsToFillBareTree(const std::vector<CString>& rowTexts)
{
    const HWND parent = ::CreateWindowW(L"Static", L"", WS_POPUP, 0, 0, 300, 370, nullptr, nullptr, nullptr, nullptr);
    CTreeCtrl tree;
    tree.Attach(::CreateWindowW(WC_TREEVIEWW, L"", WS_CHILD | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, 0, 0,
                                300, 370, parent, nullptr, nullptr, nullptr));

    const Clock::time_point start = Clock::now();
    const HTREEITEM root = tree.InsertItem(L"big");
    for (int group = 0; group < kGroups; ++group) {
        const HTREEITEM groupItem = tree.InsertItem(Format(L"group %i", group), root);
        for (int kind = 0; kind < kFolders; ++kind) {
            const HTREEITEM kindItem = tree.InsertItem(Format(L"kind %i", kind), groupItem);
            for (const CString& text : rowTexts)
                tree.InsertItem(text, kindItem);
        }
    }
    const double seconds = SecondsSince(start);

    bench::Require(tree.Send(TVM_GETCOUNT) == kItems, "the bare tree holds the items");
    ::DestroyWindow(parent);
    return seconds;
}

} // namespace

int main()
{
    const TempFolder folder;
    WriteFiles(folder);
    db::Databases().SetBasePath(folder.Path());
    bench::Require(db::Databases().GetBaseByLibrary(folder / L"big.vgl", /*load=*/true), "the base loads");
    std::vector<CString> rowTexts;
    for (int row = 0; row < kRows; ++row)
        rowTexts.push_back(Format(L"size %i", row));

    // The best of a few rounds each. Closing is not timed.
    double empty = 1e300;
    double bare = 1e300;
    double big = 1e300;
    for (int round = 0; round < 5; ++round) {
        empty = std::min(empty, SecondsToOpen(folder, L"Empty", 0));
        bare = std::min(bare, SecondsToFillBareTree(rowTexts));
        big = std::min(big, SecondsToOpen(folder, L"Big", kItems));
    }
    std::printf("empty dialog %.3f s, bare tree %.3f s, full dialog %.3f s\n", empty, bare, big);

    bench::Report report;
    report.Add("The dialog on 20,000 rows / (the empty dialog + a bare tree of its items)", big / (empty + bare), 1.5);
    return report.ExitCode();
}
