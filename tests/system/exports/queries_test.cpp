#include "tests/support/temp_folder.h"
#include "tests/system/exports/caller.h"

namespace {

/// A px::cEDBInfo up to its count of tables.
Bytes Info(const CString& path, const CString& condition, int table, int error)
{
    return Bytes().Int(1).Int(77).Text(path).Text(condition).Int(table).Int(error).Text(L"x").Text(L"y");
}

} // namespace

TEST_F(Caller, FindsAndRegistersBases)
{
    EXPECT_EQ(PX(pxGetBaseID)(m_vgl), L"tiny");
    EXPECT_EQ(PX(pxGetBasePath)(L"tiny"), L"");
    EXPECT_TRUE(PX(pxUpdateBasePath)(m_vgl));
    EXPECT_EQ(ToLowerAllLetters(PX(pxGetBasePath)(L"TINY")), ToLowerAllLetters(m_vgl));
    EXPECT_TRUE(PX(pxGetBasePath)(L"doors").StartsWith(PX(pxGetBaseDir)() + L'\\'));

    WriteTextFile(m_folder + L"\\Nameless.edb", L"[DATA_0]");
    EXPECT_TRUE(PX(pxUpdateBasePath)(m_folder + L"\\Nameless.vgl"));
    EXPECT_TRUE(PX(pxGetBasePath)(L"nameless").EndsWith(L"Nameless.vgl"));
    EXPECT_TRUE(PX(pxUpdateBasePath)(m_folder + L"\\baseless.vgl"));
    EXPECT_EQ(PX(pxGetBasePath)(L"baseless"), L"");
    EXPECT_FALSE(PX(pxUpdateBasePath)(L""));
}

TEST_F(Caller, QueriesRowsAsARecord)
{
    Bytes expected = Info(m_edb, L"A5<1500", 0, 0).Int(2);
    expected.Int(1).Int(2).Int(1).Int(1).Text(L"P").Text(L"F").Int(1).Int(14);
    expected.Int(8).Text(L"a").Int(22).Int(1).Int(8).Text(L"m.vpm").Int(22).Int(3).Int(22).Int(4).Int(22).Int(1000);
    expected.Int(5).Double(2.5).Int(22).Int(7).Int(8).Text(L"имя").Int(22).Int(9).Int(8).Text(L"{м1}");
    expected.Int(8).Text(L"Лестница").Int(22).Int(0).Int(22).Int(1).Int(1).Int(1).Int(0).Text(L"#1").Text(L"bar");
    expected.Int(1).Int(5).Int(1).Int(1).Text(L"").Text(L"G").Int(1).Int(13).Int(8).Text(L"c");
    for (int value = 1; value <= 12; ++value)
        expected.Int(22).Int(value);
    EXPECT_EQ(Ask(PX(pxGetEDBInfo), Info(m_edb, L"A5<1500", 0, 9).Int(0)), expected.Int(0));

    const Bytes noRows = Info(m_edb, L"A5<1000", 2, 0).Int(0);
    EXPECT_EQ(Ask(PX(pxGetEDBInfo), noRows), noRows);
}

TEST_F(Caller, QueriesRowsAsAFlatBuffer)
{
    Bytes expected = Bytes().Int(1).Int(2).Int(14);
    const auto text = [&](std::wstring_view value) {
        expected.Raw({3}).Int(value.size() + 1).Units(value).Raw({0, 0});
    };
    const auto integer = [&](int value) { expected.Raw({1}).Int(value); };
    text(L"b"), integer(1), text(L"m.vpm"), integer(3), integer(4), integer(2000), expected.Raw({2}).Double(2.5);
    integer(7), text(L"имя"), integer(9), text(L"м2"), text(L"колонна"), integer(1), integer(0);

    for (const auto& [condition, reply] : {std::pair(L"A11==олон", expected), std::pair(L"A5<0", Bytes().Int(0))}) {
        void* data = nullptr;
        unsigned size = 0;
        int error = -1;
        ASSERT_TRUE(PX(plotix_GetArrayParams2)(&data, &size, &error, m_edb.GetString(), condition, 0));
        EXPECT_EQ(BytesAt(data, size), reply);
        EXPECT_EQ(error, 0);
        PX(plotix_Delete)(data);
    }
    EXPECT_EQ(standin::CallCount(), 0) << "it needs no start-up";
}

TEST_F(Caller, ABaseThatWasQueriedBeforeTheStartUpStillDraws)
{
    void* data = nullptr;
    unsigned size = 0;
    ASSERT_TRUE(PX(plotix_GetArrayParams2)(&data, &size, nullptr, m_edb.GetString(), L"", 0));
    PX(plotix_Delete)(data);
    EXPECT_NE(Insert(), 0);
}

TEST_F(Caller, BothQueriesGiveTheSameErrors)
{
    const struct {
        CString path, condition;
        int table, error;
    } cases[] = {
        {m_folder + L"\\no.edb", L"A5", 0, 4},
        {m_folder + L"\\no.edb", L"", 0, 2},
        {m_folder + L"\\own.ini", L"", 0, 3},
        {m_edb, L"", 3, 5},
    };
    void* data = nullptr;
    unsigned size = 0;
    int error = 0;
    for (const auto& [path, condition, table, expected] : cases) {
        EXPECT_EQ(Ask(PX(pxGetEDBInfo), Info(path, condition, table, 0).Int(0), false),
                  Info(path, condition, table, expected).Int(0));
        EXPECT_FALSE(PX(plotix_GetArrayParams2)(&data, &size, &error, path.GetString(), condition.GetString(), table));
        EXPECT_EQ(error, expected);
    }

    const Bytes refusal = Bytes().Int(1).Int(0).Text(L"").Text(L"").Int(0).Int(1).Text(L"").Text(L"").Int(0);
    EXPECT_EQ(Ask(PX(pxGetEDBInfo), {}, false), refusal);
    EXPECT_EQ(Ask(PX(pxGetEDBInfo), Info(m_edb, L"", 0, 0).Int(0x7FFFFFFF), false), refusal);
    EXPECT_FALSE(PX(plotix_GetArrayParams2)(&data, nullptr, &error, m_edb.GetString(), L"", 0));
    EXPECT_EQ(error, 1);
}

TEST_F(Caller, ReadsATableAsTexts)
{
    void* data = nullptr;
    unsigned size = 0, count = 2;
    const unsigned columns[] = {0, 6};
    ASSERT_TRUE(PX(pxReadData_2010)(m_vgl.GetString(), 0, &data, &size, columns, &count));
    const Bytes listed = Bytes().Int(0).Int(0).Text(L"a").Text(L"2.500").Int(0).Int(1).Text(L"b").Text(L"2.500");
    EXPECT_EQ(BytesAt(data, size), listed);
    EXPECT_EQ(count, 8u);

    const void* kept = data;
    EXPECT_FALSE(PX(pxReadData_2010)(m_vgl.GetString(), 2, &data, &size, nullptr, &count));
    EXPECT_THAT(std::tie(data, size, count), testing::FieldsAre(nullptr, 0, 0));
    EXPECT_EQ(BytesAt(kept, listed.size()), listed);

    ASSERT_TRUE(PX(pxReadData_2010)(m_vgl.GetString(), 1, &data, &size, nullptr, &(count = 2)));
    EXPECT_EQ(BytesAt(data, size), Bytes().Int(0).Int(0).Text(L"c").Text(L"1"));
    ASSERT_TRUE(PX(pxReadData_2010)(m_vgl.GetString(), 1, &data, nullptr, columns, &(count = 0)));
    EXPECT_EQ(count, 15u);
}
