/*
 * Checks how the text lists of a converter run become values: numbers, the tables that lose their
 * elevation, and the lines of a base list. The two file tests write their input under the stage's
 * product folder and then call a reader that looks there by itself.
 */
#include "converter/run/input_lists.h"
#include "tests/support/converter/converter_files.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"

#include <cmath>

using testing::ElementsAre;

namespace {

TEST(InputLists, NumbersAreReadAsFarAsTheyGo)
{
    // Reading ends at the first character that no longer fits, and what was read so far counts. A
    // second separator ends 7.2.1 at 7.2, an exponent is not understood, so 1e+2 gives 1, and a
    // leading space already gives 0.
    const std::pair<const wchar_t*, double> cases[] = {{L"+5", 5},  {L"-12", -12}, {L"1,5x", 1.5}, {L"7.2.1", 7.2},
                                                       {L"abc", 0}, {L"", 0},      {L" 5", 0},     {L"1e+2", 1}};
    for (const auto& [text, number] : cases)
        EXPECT_DOUBLE_EQ(ParseListNumber(text), number) << CString(text);
    // The comparison above takes -0 and 0 as equal, so the sign needs a check of its own.
    EXPECT_FALSE(std::signbit(ParseListNumber(L"-0")));
}

TEST(InputLists, TablesLoseTheirElevationOneByOneOrAllAtOnce)
{
    EXPECT_THAT(ReadElevationListFile(), testing::IsEmpty());
    // The later line for "some" replaces the earlier one, so table 1 has its elevation again while
    // 2 and 3 lose theirs. A name without numbers, or with an empty one, stands for all tables,
    // and the unreadable x counts as table 0.
    WriteTextFile(InStage(L"product\\DatasWithoutElevation.txt"), L"some|1\r\nвсе\r\nbar|\r\nsome|2|3,0\r\nword|x");
    const ElevationList list = ReadElevationListFile();
    const auto without = [&](const CString& id) {
        std::vector<int> tables = {0, 1, 2, 3};
        std::erase_if(tables, [&](int table) { return HasElevation(list, id, table); });
        return tables;
    };
    EXPECT_THAT(without(L"some"), ElementsAre(2, 3));
    EXPECT_THAT(without(L"все"), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(without(L"bar"), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(without(L"word"), ElementsAre(0));
    EXPECT_THAT(without(L"SOME"), ElementsAre());
}

TEST(InputLists, LinesStandAsTheyAreUpToOneThatIsTooLong)
{
    const CString longest = std::wstring(259, L'x');
    // A line of 259 characters is still taken. The next has 260 and ends the reading, so the short
    // "c" behind it is not returned either.
    WriteTextFile(InStage(L"product\\list.txt"), L" a \n" + longest + L'\n' + longest + L"b\nc\n");
    EXPECT_THAT(ReadBaseListFile(L"list.txt"), ElementsAre(L" a ", longest));
}

} // namespace
