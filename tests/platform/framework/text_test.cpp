/*
 * Covers the text foundation: string value semantics, tolerant ranges, code page 1251, formatting
 * and reading files line by line. Formatting goes by the type of each argument more than by the
 * letter in the pattern, and the line reader has to give the same lines wherever its limits and
 * blocks fall.
 */
#include "platform/framework/code_page.h"
#include "platform/framework/format.h"
#include "platform/framework/text_file.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"

using testing::ElementsAre;

TEST(Text, CopiesDoNotChangeEachOther)
{
    CString text = L"a.b.c";
    const CString copy = text;
    // The replacement contains the searched text, so the search must go on behind each insertion
    // or it would not end.
    EXPECT_EQ(text.Replace(L".", L".."), 2);
    // Source and target are the same object here, so growing the target must not spoil the source.
    text += text;
    EXPECT_EQ(text, L"a..b..ca..b..c");
    EXPECT_EQ(copy, L"a.b.c");
}

TEST(Text, RangesAreCutToTheText)
{
    const CString text = L"дверь";
    EXPECT_EQ(text.Left(99), text);
    EXPECT_EQ(text.Left(-1), L"");
    EXPECT_EQ(text.Right(2), L"рь");
    EXPECT_EQ(text.Mid(3, 99), L"рь");
    EXPECT_EQ(text.Mid(99), L"");
    EXPECT_EQ(text.Find(L'д', 99), -1);
    // The index equal to the length is allowed and gives the closing zero.
    EXPECT_EQ(text[5], L'\0');
}

TEST(Text, ConvertsThroughCodePage1251)
{
    // A character that the code page lacks becomes a question mark. The literal is split because
    // the digit 1 would otherwise be read as part of the hex escape.
    EXPECT_EQ(ToAnsi(L"Ёж №1 中"), "\xA8\xE6 \xB9"
                                   "1 ?");
    EXPECT_EQ(ToWide("\xC4\xE2\xE5\xF0\xFC"), L"Дверь");
    EXPECT_EQ(ToLowerAllLetters(L"ЁЖ Ab"), L"ёж ab");
    EXPECT_EQ(ToUpperAllLetters(L"ёж Ab"), L"ЁЖ AB");
}

TEST(Format, WritesEachArgumentAsWhatItIs)
{
    EXPECT_EQ(Format(L"%s|%i|%.3f|%.*f|%g|100%%", CString(L"ш"), -7, 2.5, 1, 0.26, 1e-7), L"ш|-7|2.500|0.3|1e-07|100%");
    // The number under %s and the text under %i are written as what they are, and an inserted %s
    // is not expanded again.
    EXPECT_EQ(Format(L"%s %i %.1f", 5, L"%s", 2), L"5 %s 2.0");
    // An unsupported letter, a placeholder without an argument and a lone percent sign stay as
    // written.
    EXPECT_EQ(Format(L"%s %n %s %", L"only"), L"only %n %s %");
    // The sign, 309 digits, the point and three decimals make 314.
    EXPECT_EQ(Format(L"%.3f", -1.7e308).GetLength(), 314);
}

TEST(TextFile, SplitsLinesAndLongLines)
{
    CTextFile file(4);
    // The limit is four characters. A line of just four is given before its line end is seen, so
    // an empty line follows it.
    file.Attach("abc\r\n\nabcdefg\nabcd\r\nz");
    std::vector<CString> lines;
    while (const auto line = file.ReadLine())
        lines.push_back(*line);
    EXPECT_THAT(lines, ElementsAre(L"abc", L"", L"abcd", L"efg", L"abcd", L"", L"z"));
    EXPECT_EQ(file.GetPosition(), file.GetLength());
}

TEST(TextFile, LosesNothingBetweenItsBlocks)
{
    std::wstring text;
    // The file has to be far longer than one read, so that lines fall across the borders between
    // blocks.
    for (int i = 0; i < 30000; ++i)
        text += L"строка " + std::to_wstring(i) + L"\r\n";
    const TempFolder folder;
    CTextFile file;
    EXPECT_FALSE(file.Open(folder / L"missing"));
    ASSERT_TRUE(file.Open(folder.Write(L"long.txt", text)));
    for (int i = 0; i < 30000; ++i)
        ASSERT_EQ(file.ReadLine(), L"строка " + std::to_wstring(i));
    EXPECT_FALSE(file.ReadLine());
}
