#include "objmodel/bases/specs.h"
#include "tests/objmodel/bases/base_fixture.h"

using testing::ElementsAre;
using testing::Pair;

TEST_F(BaseFile, AliasesBelongToTablesAndTheLastSectionCounts)
{
    ASSERT_TRUE(Read(L"[ALIAS]\nOld=1[0]\n[END]\n[DATA_0]\n[END]\n"
                     L"[ALIAS_2]\nWall=A1*2[0]|A0[3]tail|[4]|1+[5]|1[-1]|1]6[\n[END]"));
    const db::cAliasSet& aliases = *m_base->aliases;
    EXPECT_THAT(aliases.tables, ElementsAre(testing::Key(0), testing::Key(3)));
    EXPECT_EQ(aliases.tables.at(0).at(L"Wall").source, L"A1*2");

    variant value;
    EXPECT_TRUE(aliases.Evaluate(value, 0, L"Wall", {L"x", 4}));
    EXPECT_EQ(value, variant(8.0));
    EXPECT_FALSE(aliases.Evaluate(value, 0, L"Old", {}) || aliases.Evaluate(value, 1, L"Wall", {L"x", 4}));

    db::cAliasSet first;
    ASSERT_TRUE(first.Read(m_file));
    EXPECT_THAT(first.tables, ElementsAre(Pair(0, ElementsAre(testing::Key(L"Old")))));
    EXPECT_FALSE(first.Read(L""));
}

TEST_F(BaseFile, SpecificationsAreKeptUnderTheBasesPath)
{
    ASSERT_TRUE(Read(L"[DATA_0]\n[END]\n[SPECIFICATION_1]\nLIB_NAME=doors.lyt\nFIRST_PART=20\n"
                     L"COLUMN_3=A0*A1[0]|A0[2]|[3]|1+[4]\nCOLUMN5=A9[0]|b[1]+c[x]\n// COLUMN_9=1[0]\n[END]\n"
                     L"[OTHER]\nLIB_NAME=not ours\n[END]\n[SPECIFICATION]\nCOLUMN_1=1[0]\n[END]"));
    db::cDBSpec fromFile;
    ASSERT_TRUE(fromFile.Read(m_file, nullptr));

    for (const db::cDBSpec* spec : {db::Specs().FindById(ToUpperAscii(m_base->GetPath().GetFullPath())), &fromFile}) {
        ASSERT_TRUE(spec);
        ASSERT_EQ(spec->records.size(), 2u);
        const db::cSpecRecord& record = spec->records[0];
        EXPECT_THAT(std::tie(record.number, record.libName, record.firstPart, record.secondPart),
                    testing::FieldsAre(1, L"doors.lyt", 20, -1));
        ASSERT_TRUE(record.FindEntryFormulas(0));
        EXPECT_THAT(record.FindTable(0)->Evaluate({2, 3}), ElementsAre(Pair(3, L"6"), Pair(0, L"b[1]c")));
        EXPECT_FALSE(record.FindTable(3) || record.FindEntryFormulas(4) || spec->records[1].FindEntryFormulas(0));
    }

    const std::vector<CString> headless = {L"LIB_NAME=x"};
    EXPECT_EQ(db::Specs().LoadSpec(L"other.edb", &headless), nullptr);
}
