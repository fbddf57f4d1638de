#include "converter/bases/databases.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr wchar_t kData[] = L"[DATA_0]\nFOLDER=F\n0 1 2 3 4 5 6 7 8 9 10 11 12\n[END]\n";

CString WithId(const CString& id)
{
    return L"[ID]\nBASE_ID=" + id + L"\n[END]\n" + kData;
}

TEST(ConverterRegistry, KeepsTheLetterCaseOfPaths)
{
    const TempFolder folder;
    const CString path =
        folder.Write(L"Bases/Walls.edb", CString(kData) + L"[SPECIFICATION_1]\nCOLUMN_3=A5*2[0]\n[END]\n");
    conv::db::cDatabases registry;
    const conv::db::cDatabase* base = registry.FindOrLoad(path, nullptr);
    ASSERT_TRUE(base);
    EXPECT_EQ(base->id, L"Walls");
    EXPECT_EQ(base->name, L"Walls");
    EXPECT_TRUE(base->path.GetFullPath().EndsWith(L"\\Bases\\Walls.edb"));
    EXPECT_EQ(conv::db::cDatabases::ReadBaseId(path), L"Walls");

    const db::cDBSpec* spec = conv::db::FindBaseSpec(*base);
    ASSERT_TRUE(spec);
    EXPECT_EQ(spec->records.at(0).tables.at(0).formulas.at(0).source, L"A5*2");
    EXPECT_FALSE(conv::db::FindBaseSpec(*registry.FindOrLoad(folder.Write(L"Other.edb", kData), nullptr)));
}

TEST(ConverterRegistry, HoldsOneBaseForAnIdentifierInAnyLetterCase)
{
    const TempFolder folder;
    conv::db::cDatabases registry;
    const auto* first = registry.FindOrLoad(folder.Write(L"a.edb", WithId(L"Стены A")), nullptr);
    ASSERT_TRUE(first);
    EXPECT_EQ(registry.FindOrLoad(folder.Write(L"b.edb", WithId(L"СТЕНЫ a")), nullptr), first);
    EXPECT_FALSE(registry.FindOrLoad(folder / L"missing.edb", nullptr));
    EXPECT_FALSE(registry.FindOrLoad(L"", nullptr));
    EXPECT_EQ(registry.GetCount(), 1);
}

TEST(ConverterRegistry, BasesWithEmptyIdentifiersAreNotTakenForEachOther)
{
    const TempFolder folder;
    conv::db::cDatabases registry;
    EXPECT_EQ(registry.FindOrLoad(folder.Write(L"a.edb", WithId(L"")), nullptr)->name, L"a");
    EXPECT_EQ(registry.FindOrLoad(folder.Write(L"b.edb", WithId(L"")), nullptr)->name, L"b");
    EXPECT_FALSE(registry.FindOrLoad(L"", nullptr));
}

} // namespace
