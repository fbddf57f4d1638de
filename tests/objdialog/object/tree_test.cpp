/*
 * Checks the tree of bases, folders and rows: how it is built from folder paths, searched,
 * double-clicked, and how its list of bases is changed and saved. Most tests write a small base or
 * a settings line first, open the dialog, act on the tree and compare the paths it shows. A
 * selection in the tree loads a row into the object, so several tests read the object to prove
 * which row was reached. The outline's lookup by key is tested alone on a base built in memory.
 */
#include "tests/objdialog/object/object_dialog.h"

#include "objdialog/object/base_outline.h"

#include <commctrl.h>

namespace {

const std::vector<int> kListButtons = {IDC_ADD_BASE, IDC_REMOVE_BASE, IDC_MOVE_BASE_UP, IDC_MOVE_BASE_DOWN};
// The line ends with a newline, so a row can follow it directly.
const std::wstring kPlan = L"PROJECTION=0|#1|Стена|План\n";

TEST_F(ObjectDialog, BuildsTheTreeFromFolderPaths)
{
    // Rows of a folder are labelled by column 5, hence "100" and "200" under "two". Empty parts
    // inside a path are dropped, so "|A|||three" lands in the same A, while "||nowhere" and "A|"
    // add no node at all.
    ShowOnlyBase(L"paths", L"[DATA_0]\nCONTROL_PARAM=A5\n"
                           L"FOLDER=A|B|one\n" +
                               Row(L"x") + L"FOLDER=A|C|two\n" + Row(L"y", L"", 100) + Row(L"z", L"", 200) +
                               L"FOLDER=|A|||three\n" + Row(L"w") + L"FOLDER=top\n" + Row(L"v") +
                               L"FOLDER=||nowhere\n" + Row(L"u") + L"FOLDER=A|\n" + Row(L"unnamed") + L"[END]\n");
    Create([&] {
        EXPECT_THAT(Tree().TreeChildren({L"paths"}), ElementsAre(L"A", L"top"));
        EXPECT_THAT(Tree().TreeChildren({L"paths", L"A"}), ElementsAre(L"B", L"C", L"three"));
        // A folder with a single row has no child for it; selecting the folder selects the row, as
        // "three" does below.
        EXPECT_THAT(Tree().TreeChildren({L"paths", L"A", L"B", L"one"}), IsEmpty());
        EXPECT_THAT(Tree().TreeChildren({L"paths", L"A", L"C", L"two"}), ElementsAre(L"100", L"200"));

        // This base lacks the row the settings would open on, so the base itself is selected and
        // there is nothing for OK to accept.
        EXPECT_THAT(Tree().SelectedTreePath(), ElementsAre(L"paths"));
        EXPECT_FALSE(Item(IDOK).IsEnabled());
        Tree().SelectTreePath({L"paths", L"A", L"three"});
        EXPECT_EQ(m_object->GetParam(db::column::kDesignation).AsText(), L"w");
        EXPECT_TRUE(Item(IDOK).IsEnabled());
        Cancel();
    });
}

TEST(BaseOutline, FindsAFolderWhoseNameHoldsTheSeparator)
{
    db::cDatabase base;
    base.GetOrAddTable(0)->AddFolder()->name = L"first";
    // The pointer is taken from the last folder added, so the comparison does not rely on it
    // surviving another add.
    db::cFolder* second = base.GetOrAddTable(0)->AddFolder();
    second->name = L"a|b";

    EXPECT_EQ(FindOutlineFolder(base, MakeOutline(base).children.at(1).name), second);
    // These keys are empty, lack a part or carry a number that does not fit the one table and its
    // two folders. Each must give null rather than some nearby folder.
    for (const wchar_t* key : {L"", L"0|0", L"1|first|0", L"0|first|2", L"-1|first|0"})
        EXPECT_EQ(FindOutlineFolder(base, key), nullptr) << key;
}

TEST_F(ObjectDialog, FindsOnwardsFromTheSelectionAndNeverWraps)
{
    Create([&] {
        // The question mark stands for one character, and the match may lie anywhere in the label.
        // The search starts after the door that is selected at opening.
        Item(IDC_FIND_TEXT).ReplaceText(L"21-?");
        Item(IDC_FIND).Click();
        EXPECT_THAT(Tree().SelectedTreePath(), ElementsAre(L"Двери", L"Внутренние", L"Дверь остеклённая", L"ДО 21-8"));

        // Enter in the field finds, and does not press OK.
        Item(IDC_FIND_TEXT).ReplaceText(L"0X15");
        Item(IDC_FIND_TEXT).PressKey(VK_RETURN);
        EXPECT_THAT(Tree().SelectedTreePath(), ElementsAre(L"Окна", L"Окно одностворчатое", L"900x1500"));
        EXPECT_EQ(m_object->GetBaseId(), L"windows");

        // The doors with these letters lie above the window now selected, so the search finds
        // nothing and the selection stays.
        Item(IDC_FIND_TEXT).ReplaceText(L"ДГ");
        Item(IDC_FIND).Click();
        EXPECT_EQ(Tree().SelectedTreePath().back(), L"900x1500");
        Cancel();
    });
}

TEST_F(ObjectDialog, DoubleClickChoosesAnObjectButNotAFolder)
{
    const int result = Create([&] {
        // On the [+] of another base, while a door is selected.
        const HWND tree = Tree().Handle();
        // The label's rectangle gives the height of the row, and half an indent from the left edge
        // falls on the button of a top-level item.
        RECT label{};
        TreeView_GetItemRect(tree, TreeView_GetNextSibling(tree, TreeView_GetRoot(tree)), &label, TRUE);
        Tree().DoubleClickAt({static_cast<LONG>(TreeView_GetIndent(tree)) / 2, (label.top + label.bottom) / 2});
        ASSERT_TRUE(m_window.Exists());
        const auto imageOf = [&](HTREEITEM item) {
            TVITEMW state{};
            state.mask = TVIF_IMAGE;
            state.hItem = item;
            TreeView_GetItem(tree, &state);
            return state.iImage;
        };
        // The first base is open, and the second has been opened and closed.
        EXPECT_EQ(imageOf(TreeView_GetRoot(tree)), 1);
        EXPECT_EQ(imageOf(TreeView_GetNextSibling(tree, TreeView_GetRoot(tree))), 0);

        // A double click on a base must leave the dialog open; the one on a row below closes it
        // with OK, so the script presses no button.
        Tree().DoubleClickTreePath({L"Стены"});
        ASSERT_TRUE(m_window.Exists());
        Tree().DoubleClickTreePath(kWall);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(m_object->GetParam(db::column::kDesignation).AsText(), L"СК-380");
}

TEST_F(ObjectDialog, AddsBasesAfterTheSelectedOneAndEachOnlyOnce)
{
    // The empty and the unknown entry must be skipped when the list is read. The selection is a
    // folder inside the doors, so new bases go right after the doors.
    WriteSettings(L"DlgObjLibs=doors$$unknown$walls$\nSelected=Двери|Внутренние|\n");
    const std::filesystem::path folder = std::filesystem::path(Library(L"more")).parent_path();
    std::vector<std::wstring> libraries;
    for (const std::wstring name : {L"a", L"b", L"c"}) {
        libraries.push_back((folder / (name + L".vgl")).wstring());
        WriteTextFile(libraries.back(), L"");
        // "b" gets a library without a base file, so it must be left out while "a" and "c" are
        // added in order.
        if (name != L"b")
            WriteTextFile((folder / (name + L".edb")).wstring(), L"[DATA_0]\nFOLDER=f\n" + Row(name) + L"[END]\n");
    }

    Create([&] {
        Item(IDC_ADD_BASE).Click();
        driver::ChooseFiles(libraries);
        EXPECT_THAT(Tree().TreeChildren(), ElementsAre(L"Двери", L"a", L"c", L"Стены"));
        EXPECT_THAT(Tree().SelectedTreePath(), ElementsAre(L"c"));

        Item(IDC_ADD_BASE).Click();
        driver::ChooseFiles({Library(L"walls")});
        // Adding a loaded base again gives a message, leaves the list as it was and selects the
        // base already there.
        EXPECT_EQ(driver::AnswerMessageBox(), L"База с идентификатором 'walls' уже загружена");
        EXPECT_THAT(Tree().TreeChildren(), ElementsAre(L"Двери", L"a", L"c", L"Стены"));
        EXPECT_THAT(Tree().SelectedTreePath(), ElementsAre(L"Стены"));

        Tree().SelectTreePath(kWall);
        Ok();
    });
    // The list is saved in the order shown, without the empty and unknown entries it was read
    // with.
    EXPECT_EQ(Setting(L"DlgObjLibs"), L"doors$a$c$walls$");
}

TEST_F(ObjectDialog, MovesAndRemovesBases)
{
    WriteSettings(L"DlgObjLibs=doors$stairs$walls$\n");
    Create([&] {
        Tree().SelectTreePath(kWall);
        // With a row selected, the list can only be added to; removing and moving need the base
        // itself to be selected.
        EXPECT_THAT(EnabledAmong(kListButtons), ElementsAre(IDC_ADD_BASE));

        Tree().SelectTreePath({L"Стены"});
        // The last base can go up but not down, and once it is first the two buttons swap.
        EXPECT_THAT(EnabledAmong(kListButtons), ElementsAre(IDC_ADD_BASE, IDC_REMOVE_BASE, IDC_MOVE_BASE_UP));
        Item(IDC_MOVE_BASE_UP).Click();
        EXPECT_THAT(Tree().TreeChildren(), ElementsAre(L"Двери", L"Стены", L"Лестницы"));
        Item(IDC_MOVE_BASE_UP).Click();
        EXPECT_THAT(Tree().TreeChildren(), ElementsAre(L"Стены", L"Двери", L"Лестницы"));
        EXPECT_THAT(EnabledAmong(kListButtons), ElementsAre(IDC_ADD_BASE, IDC_REMOVE_BASE, IDC_MOVE_BASE_DOWN));
        // The click gave the focus to a button, so the dialog has to hand it back to the tree.
        EXPECT_TRUE(Tree().HasFocus());

        Tree().SelectTreePath({L"Двери"});
        Item(IDC_MOVE_BASE_DOWN).Click();
        EXPECT_THAT(Tree().TreeChildren(), ElementsAre(L"Стены", L"Лестницы", L"Двери"));
        EXPECT_THAT(Tree().SelectedTreePath(), ElementsAre(L"Двери"));

        Item(IDC_REMOVE_BASE).Click();
        EXPECT_THAT(Tree().TreeChildren(), ElementsAre(L"Стены", L"Лестницы"));
        EXPECT_THAT(EnabledAmong(kListButtons), ElementsAre(IDC_ADD_BASE, IDC_REMOVE_BASE, IDC_MOVE_BASE_UP));
        // Removing a base unloads it, but its library path stays known under the same id.
        EXPECT_EQ(db::Databases().FindById(L"doors"), nullptr);
        EXPECT_FALSE(db::Databases().GetLibraryPath(L"doors").IsEmpty());

        // Each removal selects a remaining base, so the button can be pressed again until the list
        // is empty.
        Item(IDC_REMOVE_BASE).Click();
        Item(IDC_REMOVE_BASE).Click();
        EXPECT_THAT(Tree().TreeChildren(), IsEmpty());
        EXPECT_FALSE(Item(IDOK).IsEnabled());
        Cancel();
    });
}

TEST_F(ObjectDialog, ARowWithoutProjectionsIsNotDrawnAsTheRowBeforeIt)
{
    // The projection line belongs to the first folder only. Choosing "b" must clear the drawing of
    // "a", or OK would hand over the new row's values with the old row's drawing.
    ShowOnlyBase(L"bare", L"[DATA_0]\nFOLDER=drawn\n" + kPlan + Row(L"a") + L"FOLDER=blank\n" + Row(L"b") + L"[END]\n");
    Create([&] {
        Tree().SelectTreePath({L"bare", L"drawn"});
        EXPECT_NE(m_object->GetGroupRef(), 0);
        Tree().SelectTreePath({L"bare", L"blank"});
        EXPECT_EQ(m_object->GetGroupRef(), 0);
        Ok();
    });
    EXPECT_EQ(m_object->GetParam(db::column::kDesignation).AsText(), L"b");
    EXPECT_FALSE(m_object->MakeGroupFromBuffer());
}

} // namespace
