/*
 * Reads the six menus of the sample file and compares the first entry of each with its expected
 * Russian text.
 */
#include "objdialog/presets/menu_file.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

TEST(SamplePresets, EveryMenuOfTheStagedFileReadsInTheSystemsCodePage)
{
    const wchar_t* firstEntries[] = {L"Кирпич", L"600 мм|600",     L"Древесина",
                                     L"Белый",  L"Не нормируется", L"8 ступеней|8"};
    for (int number = 1; const wchar_t* first : firstEntries) {
        // A fresh tree for each menu keeps entries of the previous one out of the check.
        cStringTree root;
        ASSERT_TRUE(ReadMenuFile(L"libs\\plotix\\sys\\plotix.pmn", root, number++));
        ASSERT_FALSE(root.children.empty()) << first;
        EXPECT_EQ(root.children.front().name, first);
    }
}

} // namespace
