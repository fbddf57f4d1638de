/*
 * Exercises the database wrapper with its client library and a database file: connecting, binding,
 * fetching, transactions and errors. The fixture connects and starts a transaction before each of
 * its tests, and Prepared ties a new statement to both. The client tests build their own database
 * object, because there the connection itself is under test.
 */
#include "platform/ibpp/ibpp.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// Relative, so the tests need a working directory that contains this folder.
constexpr char kDatabase[] = "product\\NorvanDB\\Norvan.fdb";

IBPP::Database Unconnected(const std::string& path)
{
    return IBPP::DatabaseFactory("", path, "SYSDBA", "secret word");
}

auto FailsWith(const auto& message)
{
    return ThrowsMessage<IBPP::Exception>(message);
}

class Ibpp : public testing::Test {
protected:
    Ibpp()
    {
        database->Connect();
        transaction->Start();
    }

    IBPP::Statement Prepared(const std::string& sql)
    {
        auto statement = IBPP::StatementFactory(database, transaction);
        statement->Prepare(sql);
        return statement;
    }

    IBPP::Database database = Unconnected(kDatabase);
    // Must stay below the database: members are built in order of declaration, and this
    // initialiser uses it.
    IBPP::Transaction transaction = IBPP::TransactionFactory(database);
};

TEST(IbppClient, AMissingClientIsAnExceptionAndIsLookedForAgain)
{
    const auto database = Unconnected(kDatabase);
    // Moving the client away makes the first Connect fail. The same object must connect once the
    // file is back, so a failed search may not be remembered.
    std::filesystem::rename("fbclient.dll", "away.dll");
    EXPECT_THAT([&] { database->Connect(); }, FailsWith(HasSubstr("fbclient.dll")));
    EXPECT_FALSE(database->Connected());

    std::filesystem::rename("away.dll", "fbclient.dll");
    database->Connect();
    EXPECT_TRUE(database->Connected());
}

TEST(IbppClient, AMissingFileIsNamedAndThePasswordIsNot)
{
    EXPECT_THAT([] { Unconnected("C:\\nowhere\\missing.fdb")->Connect(); },
                FailsWith(AllOf(HasSubstr("missing.fdb"), Not(HasSubstr("secret")), Not(HasSubstr("\n")))));
}

TEST_F(Ibpp, ParametersComeBackAsColumns)
{
    // A bare question mark in a select list has no type to infer, so each cast supplies one.
    const auto statement = Prepared("select cast(? as integer) as I, cast(? as double precision) as D, "
                                    "cast(? as varchar(20) character set WIN1251) as T, cast(? as integer) as N, "
                                    "cast(12.5 as numeric(9, 2)) as SCALED from RDB$DATABASE");
    statement->Set(1, -2147483647);
    statement->Set(2, 0.1);
    // The quote and the dashes would change the statement if the value were pasted into the SQL.
    // The high bytes must come back unaltered.
    statement->Set(3, "'; \xC4\xE2\xE5\xF0\xFC --");
    statement->SetNull(4);
    statement->Execute();
    ASSERT_TRUE(statement->Fetch());

    int integer = 0;
    double real = 0;
    std::string text;
    statement->Get("I", integer);
    EXPECT_EQ(integer, -2147483647);
    statement->Get("D", real);
    EXPECT_EQ(real, 0.1);
    statement->Get("T", text);
    EXPECT_EQ(text, "'; \xC4\xE2\xE5\xF0\xFC --");
    // A numeric(9, 2) is held as the integer 1250 with a scale of two digits, so the scale has to
    // be applied to get 12.5.
    statement->Get("SCALED", real);
    EXPECT_EQ(real, 12.5);
    EXPECT_TRUE(statement->IsNull(4));
    // The variable still holds -2147483647 from the first column, so the zero shows that reading a
    // null overwrites the target.
    statement->Get(4, integer);
    EXPECT_EQ(integer, 0);
    EXPECT_FALSE(statement->Fetch());
    EXPECT_FALSE(statement->Fetch());
}

TEST_F(Ibpp, AWideStatementIsDescribedWhole)
{
    std::string sql = "select 0";
    // Column 1 is the literal 0 and parameter i lands in column i + 1. Column 40 therefore holds
    // parameter 39, which is 100 + 39 = 139.
    for (int i = 1; i < 40; ++i)
        sql += ", cast(? as integer)";
    const auto statement = Prepared(sql + " from RDB$DATABASE");
    for (int i = 1; i < 40; ++i)
        statement->Set(i, 100 + i);
    statement->Execute();
    ASSERT_TRUE(statement->Fetch());

    int last = 0;
    statement->Get(40, last);
    EXPECT_EQ(last, 139);
}

TEST_F(Ibpp, AStatementRunsAgainWithRowsUnreadAndInTheNextTransaction)
{
    const auto insert = Prepared("insert into ATTRIBUTENAME (NAME) values (?)");
    // Descending order puts the highest name first. Only that row is fetched, so the next run
    // starts while others may be unread.
    const auto last = Prepared("select NAME from ATTRIBUTENAME order by NAME desc");
    const auto insertAndReadLast = [&](const char* name) {
        insert->Set(1, name);
        insert->Execute();
        last->Execute();
        std::string found;
        if (last->Fetch())
            last->Get(1, found);
        return found;
    };

    EXPECT_EQ(insertAndReadLast("a"), "a");
    EXPECT_EQ(insertAndReadLast("c"), "c");
    transaction->Commit();
    transaction->Start();
    EXPECT_EQ(insertAndReadLast("d"), "d");
    transaction->Rollback();
    transaction->Start();
    // The rollback removed "d" and the commit kept "c", so "c" is still the highest after "b" goes
    // in.
    EXPECT_EQ(insertAndReadLast("b"), "c");
}

TEST_F(Ibpp, MisuseIsAnException)
{
    int number = 0;
    // There are two columns and no parameters, so Set(1) and Get(3) are out of range. 3000000000
    // exceeds the int limit of 2147483647.
    const auto statement = Prepared("select 'text' as T, 3000000000 as BIG from RDB$DATABASE");
    EXPECT_THROW(statement->Set(1, 5), IBPP::Exception);
    EXPECT_THAT([&] { statement->Get(1, number); }, FailsWith(HasSubstr("no row")));
    statement->Execute();
    ASSERT_TRUE(statement->Fetch());
    EXPECT_THROW(statement->Get("T", number), IBPP::Exception);
    EXPECT_THROW(statement->Get("BIG", number), IBPP::Exception);
    EXPECT_THROW(statement->Get("OTHER", number), IBPP::Exception);
    EXPECT_THROW(statement->Get(3, number), IBPP::Exception);
    EXPECT_THAT([&] { Prepared("select * from NOWHERE"); }, FailsWith(HasSubstr("NOWHERE")));

    transaction->Commit();
    EXPECT_THROW(statement->Execute(), IBPP::Exception);
    // Prepared reads this member when called, so the insert below is bound to the read-only
    // transaction.
    transaction =
        IBPP::TransactionFactory(database, IBPP::Access::ReadOnly, IBPP::Isolation::ReadCommitted, IBPP::Locks::NoWait);
    transaction->Start();
    EXPECT_THAT([&] { Prepared("insert into ATTRIBUTENAME (NAME) values ('a')")->Execute(); },
                FailsWith(HasSubstr("read-only")));
}

} // namespace
