/*
 * Checks how cPath normalizes a string, splits it into parts, and puts it together again. The
 * table gives one input with its whole path and three parts per row; the second test covers
 * joining, changing parts and the archive form. The macro folders are shared state, so they are
 * set before a path with a macro is made.
 */
#include "objmodel/files/path.h"
#include "platform/framework/archive.h"
#include "tests/support/bytes.h"
#include "tests/support/printers.h"

TEST(Path, TakesOneCanonicalForm)
{
    MacroFolders() = {L"C:\\Progs\\Lib", L"D:\\Data"};
    const struct {
        const wchar_t *given, *whole, *folder, *name, *extension;
    } cases[] = {
        {LR"({AppPath}\sys\Plotix.PMN)", LR"(C:\progs\lib\sys\plotix.pmn)", LR"(progs\lib\sys)", L"plotix", L"pmn"},
        {L"{DSPath}/Двери.b.c", LR"(D:\data\Двери.b.c)", L"data", L"Двери.b", L"c"},
        {LR"({AppPath}\{DSPath})", LR"(C:\progs\lib\{dspath})", LR"(progs\lib)", L"{dspath}", L""},
        {LR"(\\?\c:\dir\)", LR"(c:\dir\)", L"dir", L"", L""},
        {LR"(c:dir\f)", LR"(c:\dir\f)", L"dir", L"f", L""},
        {LR"(\dir\f)", LR"(dir\f)", L"dir", L"f", L""},
        {LR"(\\Server\share\f)", LR"(\\server\share\f)", LR"(\\server\share)", L"f", L""},
        {L".edb", L".edb", L"", L"", L"edb"},
    };
    // Latin letters become lower case, while the drive letter and Cyrillic letters stay. A macro
    // is replaced at the start only, and the last dot separates the extension.
    for (const auto& expected : cases) {
        const cPath path(expected.given);
        EXPECT_EQ(path.GetFullPath(), expected.whole);
        EXPECT_EQ(path.GetFolder(), expected.folder);
        EXPECT_EQ(path.GetName(), expected.name);
        EXPECT_EQ(path.GetExtension(), expected.extension);
    }
    EXPECT_EQ(cPath(L"D:/Bases/Walls.EDB", LetterCase::Keep).GetFullPath(), LR"(D:\Bases\Walls.EDB)");
}

TEST(Path, IsPutTogetherFromParts)
{
    // A part that starts with a dot is appended as an extension, without a backslash.
    EXPECT_EQ(cPath::Join(LR"(c:\dir)", L".edb").GetFullPath(), LR"(c:\dir.edb)");
    EXPECT_EQ(cPath::Join(LR"(c:\dir\)", L"x").GetFullPath(), LR"(c:\dir\x)");
    EXPECT_EQ(cPath::Join(LR"(c:\dir)", L"x").GetFullPath(), LR"(c:\dir\x)");

    cPath path(LR"(c:\a.b)");
    EXPECT_EQ(path.GetFolderPath(), LR"(c:\)");
    path.SetFolder(L"Dir");
    path.SetName(L"N");
    EXPECT_EQ(path.GetFileName(), L"N.b");

    CArchive out;
    EXPECT_EQ((out << path).GetBytes(), Bytes().Text(LR"(c:\Dir\N.b)"));
    // The setters and the archive keep "Dir" as given; reading it back lowers the case.
    EXPECT_EQ(CArchive(out.GetBytes()).Read<cPath>().GetFolder(), L"dir");
}
