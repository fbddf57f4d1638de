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

/// Closes itself as soon as it is on the screen.
class ClosingDialog : public cDlgObject {
public:
    using cDlgObject::cDlgObject;

    int itemCount = 0;

private:
    bool OnPaint() override
    {
        itemCount = GetDlgItem(IDC_TREE).Send(TVM_GETCOUNT);
        Post(WM_COMMAND, IDCANCEL);
        return cDlgObject::OnPaint();
    }
};

void OpenDialog(const TempFolder& folder, const CString& section, int items)
{
    cObject object;
    ClosingDialog dialog(&object, /*editMode=*/false, nullptr);
    dialog.Run(folder / L"dialog.ini", section, {}, 0, {});
    bench::Require(dialog.itemCount == items && object.HasBaseId() == (items > 0), "the dialog shows the base");
}

void FillBareTree(const std::vector<CString>& rowTexts)
{
    CTreeCtrl tree;
    tree.CreateChild(WC_TREEVIEWW, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, {0, 0, 300, 370},
                     WindowRef(HWND_MESSAGE), 0);
    const HTREEITEM root = tree.InsertItem(L"big");
    for (int group = 0; group < kGroups; ++group) {
        const HTREEITEM groupItem = tree.InsertItem(Format(L"group %i", group), root);
        for (int kind = 0; kind < kFolders; ++kind) {
            const HTREEITEM kindItem = tree.InsertItem(Format(L"kind %i", kind), groupItem);
            for (const CString& text : rowTexts)
                tree.InsertItem(text, kindItem);
        }
    }
    bench::Require(tree.Send(TVM_GETCOUNT) == kItems, "the bare tree holds the items");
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

    const double empty = bench::Seconds([&] { OpenDialog(folder, L"Empty", 0); });
    const double bare = bench::Seconds([&] { FillBareTree(rowTexts); });
    const double big = bench::Seconds([&] { OpenDialog(folder, L"Big", kItems); });

    bench::Report report;
    report.Add("The dialog on 20,000 rows / (the empty dialog + a bare tree of its items)", big / (empty + bare), 1.5);
    return report.ExitCode();
}
