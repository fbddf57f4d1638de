/*
 * Runs whole conversions, from library files on disk to rows in a Firebird database. Listed
 * creates a base with its files and loads it, and cConversion connects to the target and the old
 * database before ConvertBases writes the bases through the editor. The tests then query the
 * database directly and read the log and the progress window. Failures are brought about by
 * counting editor calls, by changing the schema of the old database and by leaving a base
 * unregistered.
 */
#include "converter/bases/databases.h"
#include "converter/run/conversion.h"
#include "converter/services/folders.h"
#include "converter/services/log.h"
#include "converter/services/russian_text.h"
#include "resources/converter/resource.h"
#include "standin/host/steering.h"
#include "standin/norvan/steering.h"
#include "tests/support/converter/converter_files.h"
#include "tests/support/firebird/database_file.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"

#include <commctrl.h>

#include <filesystem>

using testing::ElementsAre;

namespace {

/// Uses every operation of the editor.
const CString kSections = LR"([DATA_0]
/*
1 - Размер|Размер
5 - Длина|Length
6 - Ширина|Width
7 - Высота|Height
8 - Имя|Name
9 - Стандарт|Standard
10 - Позиция|Mark
11 - Тип|Type
12 - Учёт|Counted
*/
FOLDER=Тара|Ящик
PROJECTION=0|#1|Box
"Я1#a#b" 1 "" x.jpg "" 900 50 70 имя ГОСТ "" тип 1
"Я2"     2 "" ""    "" 800 50 70 имя ГОСТ "" тип 1
[END]
[SPECIFICATION_1]
COLUMN_5=A8[0]
[END]
)";

class Conversion : public testing::Test {
protected:
    void SetUp() override { ResetRootFolder(); }
    void TearDown() override { EXPECT_THAT(standin::LeftOpen(), testing::IsEmpty()); }

    // Writes the files of a base and loads it. A null owner leaves the base out of the
    // registration, which the conversion reports as an error.
    static cListedBase Listed(const CString& id, const CString& sections = kSections, const wchar_t* owner = L"a.vlx")
    {
        const CString library = AddBase(id, sections, "fragment \"Box\"\ndimension 0, 0, 200, 0, 30\n", owner);
        // The first row links to x.jpg, so the file has to exist before the conversion looks for
        // it.
        WriteBytes(InStage(L"libs\\" + id + L"\\Jpg\\x.jpg"), "picture");
        // The base lies next to its library under the same name, so the last three letters of the
        // path are exchanged for edb.
        return {conv::db::Databases().LoadBase(library.Left(library.GetLength() - 3) + L"edb", nullptr), library};
    }

    bool Connect(cConversion& run) const { return run.Connect(m_target, m_old, cDatabaseAccount::FromEnvironment()); }

    void Convert(std::vector<cListedBase> bases)
    {
        // The run lives just as long as this function, so its connections do not outlast it.
        cConversion run(std::move(bases), m_host);
        ASSERT_TRUE(Connect(run));
        run.ConvertBases(m_progress);
    }

    const CString m_target = InStage(L"product\\NorvanDB\\Norvan.fdb");
    const CString m_old = InStage(L"product\\NorvanDB\\Norvan_oldnumber.fdb");
    cHostAutomation m_host;
    conv::cDlgProgress m_progress{L"", nullptr};
};

TEST_F(Conversion, WhicheverEditorCallFailsTheDatabaseHoldsAWholeBaseOrNothing)
{
    const DatabaseFile database(m_target);
    cConversion run({Listed(L"a")}, m_host);
    ASSERT_TRUE(Connect(run));

    // Makes the first call fail, then the second, and so on, with the same run used again after
    // each failure. The loop ends once a pass makes fewer calls than the number that was to fail,
    // which means that this pass succeeded.
    int call = 1;
    for (;; ++call) {
        nvStandinFailCall(call);
        run.ConvertBases(m_progress);
        if (nvStandinCallCount() < call)
            break;
        ASSERT_EQ(ReadLog().back(), CString(L"Error!") + kNorvanInjectedError) << call;
        ASSERT_EQ(nvStandinCallCount(), call + 1) << "only the rollback follows";
        ASSERT_EQ(database.CountAll(), 0) << call;
    }
    // Packet, folder, object, projection, 11 attributes, 5 for the sizes, 2 for the specification, and the commit.
    EXPECT_EQ(call - 1, 23);
    const Lines log = ReadLog();
    // The failed passes before it must not have logged success.
    EXPECT_EQ(std::ranges::count(log, L"Конец успешной обработки базы [База a]"), 1);
    EXPECT_EQ(database.Count("OBJECT"), 1);
    EXPECT_EQ(database.Count("OBJECTATTRIBUTE"), 11);
    EXPECT_EQ(database.Count("SIZEVALUE"), 4);
}

TEST_F(Conversion, TheInputListsDecideKindDimensionsAndElevation)
{
    // The capital B does not match base b, which therefore gets kind 2, while a gets kind 1.
    WriteTextFile(InStage(L"product\\BasesWithOldModels.txt"), L"a\nB\n");
    WriteTextFile(InStage(L"product\\BasesWithoutDimensions.txt"), L"b\n");
    // The number after the bar is a table: a loses the elevation for its table 0, but b has no
    // table 1 and keeps it.
    WriteTextFile(InStage(L"product\\DatasWithoutElevation.txt"), L"a|0\nb|1\n");
    Convert({Listed(L"a"), Listed(L"unlisted", kSections, nullptr), Listed(L"b")});

    // Numbers above 12 lie beyond the columns described in the table, which leaves the attributes
    // that the converter adds itself.
    EXPECT_THAT(DatabaseFile(m_target).Rows(
                    "select P.PACKETID, O.KIND, N.NAME from PACKET P join OBJECT O on O.PACKETID = P.ID "
                    "join OBJECTATTRIBUTE A on A.OBJECTID = O.ID join ATTRIBUTENAME N on N.ID = A.ATTRIBUTENAMEID "
                    "where A.NUMBER > 12 order by A.ID"),
                ElementsAre("a|1|Dimensions", "b|2|elevation"));
    // The unregistered base stands between the other two, so reaching b as 3 of 3 shows that its
    // error does not end the run.
    EXPECT_THAT(ReadLog(), testing::Contains(L"Error!База не зарегистирована в PXObjects.ini: unlisted"));
    EXPECT_EQ(m_progress.GetDlgItem(IDC_CONVERT_TEXT).GetText(), L"Копирование в БД(3 из 3): b");
}

TEST_F(Conversion, TheProgressWindowFollowsTheReadingAndThenTheFolders)
{
    const auto bar = [&] {
        const WindowRef control = m_progress.GetDlgItem(IDC_CONVERT_BAR);
        // With FALSE, PBM_GETRANGE returns the upper limit of the bar.
        return std::pair<int, int>(control.Send(PBM_GETPOS), control.Send(PBM_GETRANGE, FALSE));
    };
    const cListedBase listed = Listed(L"Two", kSections + L"[DATA_1]\nFOLDER=Пустая\nFOLDER=Другая\n[END]\n");
    ASSERT_TRUE(conv::db::Databases().LoadBase(listed.base->path.GetFullPath(), &m_progress));
    EXPECT_EQ(m_progress.GetDlgItem(IDC_CONVERT_TEXT).GetText(), L"Two");
    EXPECT_EQ(bar(), std::pair(100, 100));
    EXPECT_FALSE(m_progress.IsWindowVisible());

    Convert({listed});
    // One folder comes from table 0 and two from table 1, which makes three steps.
    EXPECT_EQ(bar(), std::pair(3, 3));
}

TEST_F(Conversion, OldNumbersAreFoundByBaseFirstSizeAndName)
{
    CString network = kSections;
    // The TYPES line has to come before the folder, so it is put in front of the one place where
    // FOLDER occurs.
    network.Replace(L"FOLDER", L"TYPES=SSSSSFFFSSSSI\nFOLDER");
    const std::vector bases = {Listed(L"Ящики"), Listed(L"net", network, L"utilnet.vlx")};
    Convert(bases);
    // copy_file throws when its target exists, so the old database is removed first.
    std::filesystem::remove(m_old.GetString());
    std::filesystem::copy_file(m_target.GetString(), m_old.GetString());
    // Moving the numbers by 100 tells those read from the old database from newly given ones: 1
    // becomes 101 and 14 becomes 114.
    DatabaseFile(m_old).Execute("update OBJECTATTRIBUTE set NUMBER = NUMBER + 100");

    cOldNumberDb old;
    ASSERT_TRUE(ConnectOldNumberDb(old, L"", m_old, cDatabaseAccount::FromEnvironment()));
    const auto numbersOf = [&](const cListedBase& listed) {
        return ReadOldNumbers(old, *listed.base->tables[0]->folders[0]);
    };
    for (const cListedBase& listed : bases) {
        const OldNumbers numbers = numbersOf(listed);
        EXPECT_THAT(numbers,
                    testing::IsSupersetOf(OldNumbers{{L"Размер", 101}, {L"Length", 105}, {L"elevation", 114}}));
    }
    // This base was not converted before the copy was made, so the old database knows nothing of
    // it.
    EXPECT_THAT(numbersOf(Listed(L"unknown")), testing::IsEmpty());
    CloseOldNumberDb(old);
    EXPECT_FALSE(old.database || old.transaction);
}

TEST_F(Conversion, AnOldDatabaseThatCannotBeQueriedIsLoggedAndGivesNoNumbers)
{
    // Firebird does not drop a column that a constraint uses, so the constraint goes first. Its
    // name is looked up in the system table, where it is padded with blanks, hence the trim.
    DatabaseFile(m_old).Execute(
        "alter table PACKET drop constraint " +
        DatabaseFile(m_old).Row("select trim(RDB$CONSTRAINT_NAME) from RDB$RELATION_CONSTRAINTS "
                                "where RDB$RELATION_NAME = 'PACKET' and RDB$CONSTRAINT_TYPE = 'UNIQUE'"));
    DatabaseFile(m_old).Execute("alter table PACKET drop PACKETID");
    Convert({Listed(L"a")});

    const Lines log = ReadLog();
    // The query error takes one line of the log and does not stop the conversion: all 11
    // attributes are written, with 0 as their old number.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_GE(log[2].Find(L"PACKETID"), 0) << log[2];
    EXPECT_EQ(DatabaseFile(m_target).Row("select count(*), max(OLDNUMBER) from OBJECTATTRIBUTE"), "11|0");
}

TEST_F(Conversion, EachFolderThatCannotBeCreatedIsLogged)
{
    // A plain file of this name keeps a folder of the same name from being created.
    WriteBytes(L"C:\\BC\\file", "");
    EXPECT_TRUE(CreateFolderChain(L"C:\\BC\\one\\two\\"));
    EXPECT_TRUE(std::filesystem::is_directory(L"C:\\BC\\one\\two"));
    EXPECT_FALSE(CreateFolderChain(L"C:\\"));
    // The result is true even though both levels fail, so the log is where the failure shows. Each
    // level has its own line, as the chain goes on after the first.
    EXPECT_TRUE(CreateFolderChain(L"C:\\BC\\file\\deeper"));
    EXPECT_THAT(ReadLog(), ElementsAre(L"C:\\BC\\file\\ - неудачная попытка создать директорию",
                                       L"C:\\BC\\file\\deeper\\ - неудачная попытка создать директорию"));
}

TEST(Settings, TheAccountComesFromTheEnvironmentAndTextsPassInTheRussianCodePage)
{
    // A null value removes the variable, so the defaults are seen whatever the machine has set.
    SetEnvironmentVariableW(L"ISC_USER", nullptr);
    SetEnvironmentVariableW(L"ISC_PASSWORD", nullptr);
    EXPECT_EQ(cDatabaseAccount::FromEnvironment().name, L"SYSDBA");
    EXPECT_EQ(cDatabaseAccount::FromEnvironment().password, L"");
    SetEnvironmentVariableW(L"ISC_USER", L"admin");
    SetEnvironmentVariableW(L"ISC_PASSWORD", L"пароль");
    EXPECT_EQ(cDatabaseAccount::FromEnvironment().name, L"admin");
    EXPECT_EQ(cDatabaseAccount::FromEnvironment().password, L"пароль");

    EXPECT_EQ(ToStdString(L"Я1?"), "\xDF"
                                   "1?");
    EXPECT_EQ(ToStdWString("\xDF"), L"Я");
    // The alpha is not in the Russian code page, and one such letter empties the whole text
    // instead of being replaced.
    EXPECT_EQ(ToStdString(L"Я α"), "");

    std::tm time{};
    // Years count from 1900 and months from 0, so this is 17 May 2010. The -1 leaves it to mktime
    // to find out about summer time, and the time is shown in the same local zone it was built in.
    time.tm_year = 110, time.tm_mon = 4, time.tm_mday = 17, time.tm_hour = 14, time.tm_min = 3, time.tm_isdst = -1;
    EXPECT_EQ(FormatLogTime(std::mktime(&time)), L"10.05.17 14-03");
}

} // namespace
