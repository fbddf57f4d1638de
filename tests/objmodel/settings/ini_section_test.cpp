/*
 * Reads and writes one section of an ini file as typed values. Loading decides each value's type
 * from its spelling, and saving merges the values that were set into the lines already in the
 * file. The tests compare whole value maps and whole file texts, so a stray entry or a changed
 * line shows as well.
 */
#include "objmodel/settings/ini_section.h"
#include "platform/framework/format.h"
#include "tests/support/temp_folder.h"
#include "tests/support/value_printers.h"

TEST(IniSection, TypesTheValuesThatItReads)
{
    const TempFolder folder;
    cIniSection ini(folder.Write(L"a.ini", L"[S]\nCount=-3\nScale=2.500\nEmpty=\nBig=1e+3\nNot=1e3\nComma=1,5\n"
                                           L"Имя=\"Стена\"\nQuote=\"\nno key\n[T]\nOther=1\n"),
                    L"S");
    ASSERT_TRUE(ini.Load());
    // A real needs a point or a signed exponent: 1e+3 is a number, but 1e3 and 1,5 stay texts. An
    // empty value becomes 0, quotes are stripped, and a line without an equals sign is passed
    // over.
    EXPECT_EQ(ini.GetValues(), (cIniSection::Values{{L"Count", -3},
                                                    {L"Scale", 2.5},
                                                    {L"Empty", 0},
                                                    {L"Big", 1000.0},
                                                    {L"Not", L"1e3"},
                                                    {L"Comma", L"1,5"},
                                                    {L"Имя", L"Стена"},
                                                    {L"Quote", L""}}));
    variant value;
    // Get compares exactly. GetNoCase folds Latin letters only, so the Cyrillic key is not found
    // in lower case.
    EXPECT_FALSE(ini.Get(value, L"count") || ini.GetNoCase(value, L"имя"));
    EXPECT_TRUE(ini.GetNoCase(value, L"count"));
    EXPECT_EQ(value, variant(-3));

    ini.SetSection(L"Missing");
    // A failed load has to clear what was set before, or the caller would take old values for
    // those of the new section.
    ini.Set(L"stale", 1);
    EXPECT_FALSE(ini.Load());
    EXPECT_TRUE(ini.GetValues().empty());
}

TEST(IniSection, SavesInKeyOrderAndNeverDeletes)
{
    const TempFolder folder;
    const CString file = folder / L"new\\folder\\a.ini";
    cIniSection ini(file, L"S");
    ini.Set(L"b", 5);
    ini.Set(L"a", 2.0);
    ini.Set(L"C", L"12");
    ASSERT_TRUE(ini.Save());
    // Capitals sort before small letters, texts are quoted and reals get three decimals, which
    // keeps 2.0 a real when it is read again.
    EXPECT_EQ(ReadTextFile(file), L"[S]\nC=\"12\"\na=2.000\nb=5\n");

    ini.Open(file, L"S");
    // An empty text does not overwrite or delete the line of C, and a, which is not set again,
    // keeps its line too.
    ini.Set(L"C", L"");
    ini.Set(L"b", 6);
    ASSERT_TRUE(ini.Save());
    EXPECT_EQ(ReadTextFile(file), L"[S]\nC=\"12\"\na=2.000\nb=6\n");

    // The path leads through a.ini, which is a file, so no folder can be made there.
    ini.Open(file + L"\\under a file.ini", L"S");
    ini.Set(L"b", 7);
    EXPECT_FALSE(ini.Save());
}

TEST(IniSection, OnlyLoadWholeReadsAHugeSection)
{
    // Each line has over 200 characters, which makes more than 120,000 in all. Load still succeeds
    // with only a part of them, so its result does not prove that the section is complete.
    std::wstring text = L"[S]\n";
    for (int i = 0; i < 600; ++i)
        text += Format(L"key%i=%s\n", i, std::wstring(200, L'x')).GetView();
    const TempFolder folder;
    cIniSection ini(folder.Write(L"a.ini", text), L"S");
    ASSERT_TRUE(ini.Load());
    EXPECT_LT(ini.GetValues().size(), 600u);
    ASSERT_TRUE(ini.LoadWhole());
    EXPECT_EQ(ini.GetValues().size(), 600u);
}
