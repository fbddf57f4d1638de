/*
 * Checks the helpers that take texts apart and compare them: splitting and joining, wildcard
 * search, telling key lines from section lines, and name lookup. They differ in how they treat
 * letter case, and the tables fix where it is ignored, for Latin letters only, and where it
 * counts.
 */
#include "objmodel/text/key_line.h"
#include "objmodel/text/string_tree.h"
#include "objmodel/text/text_utils.h"
#include "tests/support/printers.h"

using testing::ElementsAre;

TEST(SplitString, DropsEmptyPartsAndSortsByNumber)
{
    EXPECT_THAT(SplitString(L";a;;b;", L";"), ElementsAre(L"a", L"b"));
    // The separator is matched as a whole, so a single bar stays in the text.
    EXPECT_THAT(SplitString(L"a|b||c", L"||"), ElementsAre(L"a|b", L"c"));

    std::vector<CString> parts;
    // A part that is no number sorts as 0, which puts x before 9, 9.5 and 10.
    EXPECT_EQ(SplitString(parts, L"10|9|x|9.5", L"|", true), 4);
    // Splitting an empty text gives 0 but leaves the vector alone: the join below still finds the
    // four parts.
    EXPECT_EQ(SplitString(parts, L"", L"|", false), 0);
    CString joined;
    EXPECT_EQ(JoinStrings(joined, parts, L", "), 4);
    EXPECT_EQ(joined, L"x, 9, 9.5, 10");
}

TEST(FindWildcard, GivesThePlaceOfTheFirstLiteral)
{
    // The result is the index of the first literal character, not of the match: B*D is found in
    // abcd at 1, and ?*b in xxxb at 3. A question mark needs a character, so AB? fails on ab. A
    // mask of only a star gives the start itself, unless that is already the end of the text.
    const struct {
        const wchar_t *text, *mask;
        int start, expected;
    } cases[] = {
        {L"abcd", L"B*D", 0, 1}, {L"abc", L"A?C", 0, 0},   {L"abbc", L"a?c", 0, -1},    {L"ab", L"?B", 0, 1},
        {L"ab", L"AB?", 0, -1},  {L"abc", L"AB?", 0, 0},   {L"ab", L"AB*", 0, 0},       {L"abc", L"*", 2, 2},
        {L"abab", L"ab", 1, 2},  {L"", L"*", 0, -1},       {L"ab", L"*", 2, -1},        {L"ab", L"", 0, -1},
        {L"xxxb", L"?*b", 0, 3}, {L"xxxb", L"*?b", 0, -1}, {L"Дверь", L"дверь", 0, -1}, {L"Дверь", L"верь", 0, 1},
    };
    for (const auto& [text, mask, start, expected] : cases)
        EXPECT_EQ(FindWildcard(text, mask, start), expected) << CString(text) << CString(mask);
}

TEST(ParseKeyLine, TellsKeysFromSections)
{
    // Kind 1 is a key, 2 a section and 0 neither, which leaves both outputs as they were. An
    // equals sign decides before brackets do, so [A=1] is a key. A section splits at its first
    // underscore: DATA_3_B gives DATA and 3_B.
    const struct {
        const wchar_t* line;
        int kind;
        const wchar_t *name, *value;
    } cases[] = {
        {L"a = b=c", 1, L"a ", L" b=c"},     {L"=x", 1, L"", L"x"},       {L"[A=1]", 1, L"[A", L"1]"},
        {L"[DATA_3_B]", 2, L"DATA", L"3_B"}, {L"[END]", 2, L"END", L""},  {L"[]", 2, L"", L""},
        {L"[", 0, L"old", L"old"},           {L"row", 0, L"old", L"old"},
    };
    for (const auto& expected : cases) {
        CString name = L"old", value = L"old";
        EXPECT_EQ(ParseKeyLine(name, value, expected.line), expected.kind) << CString(expected.line);
        EXPECT_EQ(name, expected.name);
        EXPECT_EQ(value, expected.value);
    }
}

TEST(Names, OnlyLatinLettersFoldAndSomeComparisonsAreExact)
{
    EXPECT_TRUE(EqualsNoCase(L"Дверь-A", L"Дверь-a"));
    EXPECT_FALSE(EqualsNoCase(L"Дверь", L"дверь"));
    EXPECT_TRUE(IsReservedViewName(L"#5") && IsReservedViewName(L"GOST"));
    EXPECT_FALSE(IsReservedViewName(L"#6") || IsReservedViewName(L"gost") || IsReservedViewName(L"#11"));

    cStringTree tree;
    for (const wchar_t* name : {L"a", L"A", L"A"})
        tree.Add(name);
    // The lookup is exact: it passes a at index 0 and stops at the first A.
    EXPECT_EQ(tree.Find(L"A"), &tree.children[1]);
    EXPECT_EQ(tree.Find(L"B"), nullptr);
}
