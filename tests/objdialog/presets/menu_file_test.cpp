#include "objdialog/presets/menu_file.h"

#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

/// The children as "a,b(c,d)".
CString Outline(const cStringTree& node)
{
    CString text;
    for (const cStringTree& child : node.children) {
        text += (&child == node.children.data() ? L"" : L",") + child.name;
        if (!child.children.empty())
            text += L"(" + Outline(child) + L")";
    }
    return text;
}

/// The outline of the menu, or "false".
CString Read(std::wstring_view file, int number)
{
    const TempFolder folder;
    cStringTree root;
    return ReadMenuFile(folder.Write(L"plotix.pmn", file), root, number) ? Outline(root) : L"false";
}

TEST(MenuFile, ReadsItemsAndSubmenusAndSkipsWhatItDoesNotKnow)
{
    EXPECT_EQ(Read(L"MENU 3 'Толщина\r\n"
                   L"BEGIN\r\n"
                   L"\r\n"
                   L"\tMENUITEM \"100 мм|100\", \"ignored\"\r\n"
                   L"  MENUITEM no quotes\n"
                   L"  MENUITEM \"one quote\n"
                   L"  menuitem \"lower case\"\n"
                   L"  POPUP \"Кирпич\"\n"
                   L"  BEGINNING\n"
                   L"    MENUITEM \"a\"\n"
                   L"    POPUP nameless\n    BEGIN\n    MENUITEM \"b\"\n    END\n"
                   L"  END\n"
                   L"  MENUITEM \"last\"\n"
                   L"END\n"
                   L"MENUITEM \"outside\"",
                   3),
              L"100 мм|100,Кирпич(a,(b)),last");
}

TEST(MenuFile, TakesTheFirstHeaderWithBlanksAroundTheNumber)
{
    const wchar_t* file = L"MENU 13 'a\nBEGIN\nMENUITEM \"thirteen\"\nEND\n"
                          L"MENU 3 \nBEGIN\nMENUITEM \"bare\"\nEND\n"
                          L"MENU 3 no title\nBEGIN\nMENUITEM \"first\"\nEND\n"
                          L"MENU 3 'b\nBEGIN\nMENUITEM \"second\"\nEND\n";
    EXPECT_EQ(Read(file, 3), L"first");
    EXPECT_EQ(Read(file, 13), L"thirteen");
    EXPECT_EQ(Read(file, 1), L"");
}

TEST(MenuFile, FailsWithoutAFileOrWithAnOpenBlock)
{
    const TempFolder folder;
    cStringTree root;
    EXPECT_FALSE(ReadMenuFile(L"", root, 1));
    EXPECT_FALSE(ReadMenuFile(folder / L"missing.pmn", root, 1));
    EXPECT_EQ(Read(L"MENU 1 'a\nBEGIN\nMENUITEM \"a\"\n", 1), L"false");
    EXPECT_EQ(Read(L"MENU 1 'a\nBEGIN\nPOPUP \"a\"\nBEGIN\nEND\n", 1), L"false");
}

TEST(MenuFile, EndlessNestingFailsInsteadOfOverflowingTheStack)
{
    // Without BEGIN lines the count of open blocks stays at 0, however deep the submenus go.
    for (const wchar_t* level : {L"POPUP \"a\"\nBEGIN\n", L"POPUP\n"}) {
        std::wstring file = L"MENU 1 'a\n";
        for (int i = 0; i < 100'000; ++i)
            file += level;
        EXPECT_EQ(Read(file, 1), L"false");
    }
}

} // namespace
