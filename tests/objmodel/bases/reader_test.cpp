#include "tests/objmodel/bases/base_fixture.h"

#include <numeric>

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pair;

TEST_F(BaseFile, ReadsFoldersProjectionsAndTypedRows)
{
    ASSERT_TRUE(Read(LR"([DATA_2]
        EDIT_1=P[L] "700|900"
        EDIT_2-=P[W]
        EDIT_3=X[H]
        CONTROL_PARAM=A13
        COMMENT_FIELD1={A10}
        lost~ 0 0 0
        FOLDER=Двери|Глухие|ДГ
        PROJECTION=1|#2|lib|front
        PROJECTION=0|no fragment
        "ДГ 21-9"~	1,5   "" a=b
        "ДГ 21-9"~ 2 "x" "a	b"
        short 1 2 3 4 5 6 7 8 9 10 11
        other~
        FOLDER=Top
        [END]
        [DATA_2]
        FOLDER=Again
        other~
        [END])"));

    EXPECT_THAT(Folders(2), ElementsAre(L"Двери|Глухие/ДГ: ДГ 21-9 ДГ 21-9", L"/Top:", L"/Again: other"));
    const db::cTable& table = Table(2);
    EXPECT_THAT(table.sizes,
                ElementsAre(FieldsAre(L"L", true, L"700|900"), FieldsAre(L"W", false, L""), FieldsAre(L"", true, L"")));
    EXPECT_EQ(table.commentField1, L"{A10}");

    const db::cFolder& folder = *table.folders[0];
    EXPECT_THAT(folder.projections, ElementsAre(FieldsAre(1, L"#2", L"lib|front")));
    EXPECT_TRUE(folder.FindProjection(1, L"#2") && !folder.FindProjection(0, L"#2"));
    EXPECT_TRUE(folder.HasProjectionType(1) && !folder.HasProjectionType(0));
    EXPECT_EQ(folder.records[0]->values,
              (ParamList{L"ДГ 21-9", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1.5, L"", L"a=b"}));
    EXPECT_EQ(folder.records[1]->GetValue(15), variant(L"a b"));
    EXPECT_EQ(folder.records[1]->GetValue(16), variant(0));
    EXPECT_EQ(folder.FindRecordByControlValue(L"1.500"), folder.records[0].get());
    EXPECT_EQ(folder.FindRecordByControlValue(L"1.5"), nullptr);
}

TEST_F(BaseFile, KeepsOtherSectionsAndTakesItsNamesFromThem)
{
    ASSERT_TRUE(Read(L"VERSION=0.5\n/*\n[DATA_5]\n*/\n[END]\n[DATA]\n[END]"));
    EXPECT_THAT(std::tie(m_base->id, m_base->name, m_base->version), FieldsAre(L"walls", L"walls", 1.0));
    EXPECT_EQ(m_base->tables.size(), 1u);

    ASSERT_TRUE(Read(L"VERSION=3\n[ID]\nBASE_ID=\"Д1\"\nBASE_NAME =x\n[DATA_1]\nBASE_TYPE=1,5\nVERSION=9\n[END]\n"
                     L"[PROPERTIES_0]\nEDIT \"lost\" A1\n[END]\n[DATA_-1]\n[END]\n[DATA_0]\n[END]",
                     nullptr, LetterCase::Keep));
    EXPECT_THAT(std::tie(m_base->id, m_base->name, m_base->type, m_base->version),
                FieldsAre(L"\"Д1\"", L"Walls", L"1,5", 3.0));
    const auto id = ElementsAre(Pair(L"BASE_ID", variant(L"Д1")), Pair(L"BASE_NAME ", variant(L"x")),
                                Pair(L"BASE_TYPE", variant(1.5)), Pair(L"VERSION", variant(9)));
    EXPECT_THAT(m_base->customSections, ElementsAre(FieldsAre(L"ID", id), FieldsAre(L"PROPERTIES", testing::IsEmpty()),
                                                    FieldsAre(L"DATA", testing::_)));
    EXPECT_TRUE(Table(0).properties.empty());

    EXPECT_FALSE(Read(L"[ID]\nBASE_ID=x\n[END]"));
    EXPECT_FALSE(db::cDatabase().Read(m_folder / L"missing.edb", nullptr));
}

TEST_F(BaseFile, ASectionWithoutItsEndSwallowsTheNextHeader)
{
    ASSERT_TRUE(Read(L"[DATA_0]\nFOLDER=F\na~\n[DATA_1]\n// b~\nc~\n[END]"));
    EXPECT_EQ(m_base->tables.size(), 1u);
    EXPECT_THAT(Folders(0), ElementsAre(L"/F: a c"));
}

TEST_F(BaseFile, ReadsPropertiesAndMapsTheirColumns)
{
    ASSERT_TRUE(Read(LR"([DATA_0]
        EDIT_1=P[L]
        EDIT_3=P[H]
        [END]
        [PROPERTIES_0]
        GROUP "Общие данные"
        EDIT- "Length" A13 P[L]
        COMBO	"Цвет" A 14 "белый|серый цвет" G3
        CHECK# "Порог" A15 L7 P[Sill]
        EDIT "no index" P[None]
        EDIT no caption A1
        EDIT"x"
        OTHER "x" A1
        [END])"));
    // Kind, caption, index, menu, reference, values, enabled, shown.
    EXPECT_THAT(Table(0).properties, ElementsAre(FieldsAre(0, L"Общие данные", -1, 0, L"", L"Общие данные", true, true),
                                                 FieldsAre(1, L"Length", 13, -1, L"L", L"Length", false, true),
                                                 FieldsAre(2, L"Цвет", 14, 3, L"", L"белый|серый цвет", true, true),
                                                 FieldsAre(3, L"Порог", 15, -1, L"Sill", L"7", true, false),
                                                 FieldsAre(1, L"no index", -1, -1, L"None", L"no index", true, true)));
    EXPECT_THAT(Table(0).columns, ElementsAre(Pair(L"H", 7), Pair(L"L", 13), Pair(L"Sill", 15)));
    EXPECT_EQ(Table(0).GetColumnIndex(L"l"), -1);
}

TEST_F(BaseFile, KeepsWhatTheConverterNeeds)
{
    ASSERT_TRUE(Read(L"[DATA_2]\nTYPES=IIRT\n/*\n3 - Ширина\n3 - Высота|Height|\n7 -\n12 -   text\nx - y\n5 : y\n"
                     L"// 6 - z\n*/\n[END]\n/*\n8 - outside\n*/"));
    EXPECT_EQ(Table(2).types, L"IIRT");
    EXPECT_THAT(Table(2).descriptions,
                ElementsAre(Pair(3, L"Высота|Height|"), Pair(7, L"Безымянный атрибут"), Pair(12, L"  text")));
}

TEST_F(BaseFile, TreeRowsNameAndPlaceTheFolders)
{
    const CString tree = L"[TREE]\n1#0#Root\n3#1#Walls\n5#5#A own parent#DATA_0\n6#3#A other table#DATA_1\n"
                         L"7#3#Az wall#v00#v07#v11#x#DATA_0\n8#1#Aa later#DATA_0\n9#0#B#v05#DATA_0\n[END]\n";
    const CString data = L"[DATA_0]\nA~\nA~\nB~\nA~\nC~\n[END]";
    ASSERT_TRUE(Read(tree + L"VERSION=2\n" + data));
    EXPECT_THAT(Folders(0), ElementsAre(L"Root|Walls/Az wall: A A", L"/B: B", L"Root|Walls/Az wall: A", L"/: C"));
    EXPECT_THAT(Table(0).folders[0]->projections, ElementsAre(FieldsAre(2, L"GOST", L"Root|Walls|Az wall|v00"),
                                                              FieldsAre(1, L"#2", L"Root|Walls|Az wall|v07")));
    EXPECT_THAT(Table(0).folders[1]->projections, ElementsAre(FieldsAre(0, L"#5", L"B|v05")));

    ASSERT_TRUE(Read(L"VERSION=2\n" + tree + data));
    EXPECT_TRUE(Table(0).folders.empty());
}

TEST_F(BaseFile, ACycleInTheTreeEndsTheClimb)
{
    ASSERT_TRUE(Read(L"[TREE]\n1#2#One\n2#1#Two\n3#1#A#DATA_0\n4#4#Self\n5#4#B#DATA_0\n6#7#C#DATA_0\n7#6#Up\n[END]\n"
                     L"[DATA_0]\nA~\nB~\nC~\n[END]"));
    EXPECT_THAT(Folders(0), ElementsAre(L"Two|One/A: A", L"Self/B: B", L"Up/C: C"));
}

TEST_F(BaseFile, ReportsEachPercentOnce)
{
    struct Progress : db::iReadProgress {
        void OnReadStarted(const CString& fileName) override { name = fileName; }
        void OnReadProgress(int percent) override { figures.push_back(percent); }
        void OnReadFinished() override { finished = true; }
        CString name;
        std::vector<int> figures;
        bool finished = false;
    } empty, large;

    Read(L"", &empty);
    EXPECT_THAT(empty.figures, ElementsAre(100));
    EXPECT_TRUE(empty.finished);

    // More bytes than a 32-bit number can hold a hundred times.
    std::wstring text(22'000'000, L'x');
    for (std::size_t i = 0; i < text.size(); i += 10'000)
        text[i] = L'\n';
    db::cDatabase().Read(m_folder.Write(L"Large.edb", text), &large);
    std::vector<int> everyPercent(101);
    std::iota(everyPercent.begin(), everyPercent.end(), 0);
    EXPECT_EQ(large.figures, everyPercent);
    EXPECT_EQ(large.name, L"large");
}
