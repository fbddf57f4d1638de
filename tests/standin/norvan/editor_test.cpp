/*
 * Runs the database editor against a fresh copy of an empty Firebird database and reads the tables
 * back through DatabaseFile, which sees only committed rows. WriteBase makes one series of editor
 * calls that touches all the tables, and most tests are built from it plus CommitBase or
 * RollbackBase. The ids that one call hands out feed the next, so the order within WriteBase is
 * fixed. The later tests cover file contents, a failure forced at each call in turn, the error
 * texts, and an old-style connection that names no character set.
 */
#include "platform/framework/code_page.h"
#include "platform/norvan/data_access.h"
#include "standin/norvan/steering.h"
#include "tests/support/firebird/database_file.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Copies the stage's empty database to an absolute path with a space and Cyrillic letters in it.
std::wstring NewDatabase()
{
    // The name is fixed and copy_file throws when its target exists, so a database left by an
    // earlier test stops the next one here. The source path is relative and needs the stage as the
    // current folder.
    const auto path = std::filesystem::absolute(L"Новая база.fdb");
    std::filesystem::copy_file(L"product\\NorvanDB\\Norvan.fdb", path);
    return path;
}

// Members are built in the order they are declared: path makes the copy before database takes the
// path, and SetUp opens the editor only after both.
class NorvanEditor : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(nvEditDataBase(L"", path.c_str(), L"SYSDBA", L"", &editor)); }
    void TearDown() override { nvEndEditDataBase(editor); }

    /// One object with a row in every table. False at the first call that fails.
    bool WriteBase(const wchar_t* key)
    {
        const CString modelFile = files.Write(L"дверь.vpm", L"model");
        const CString pictureFile = files.Write(L"вид.png", L"picture");
        const wchar_t* model = modelFile.GetString();
        const wchar_t* picture = pictureFile.GetString();
        // The letter ø is not in the Cyrillic ANSI code page, so the text survives only if it
        // reaches the database as Unicode.
        const AttributeValue mark(std::wstring(L"ДГ 21-9 ø"));
        // One value of each kind: integer, real and text. The apostrophe would break a statement
        // that had the text pasted into it.
        const SizeAttributeValue values[] = {
            {5, AttributeValue(900)}, {6, AttributeValue(0.1)}, {8, AttributeValue(std::wstring(L"О'Нил"))}};
        // The packet call puts its root folder into parent, and the folder call reads that and
        // overwrites it with the subfolder. The object therefore lands in the subfolder, not in
        // the root.
        int packet = 0, parent = 0, object = 0, size = 0, specification = 0;
        // The && chain stops at the first failure, so later calls never run with an id that was
        // not handed out. Two calls are repeated on purpose: SetSizeValues with an empty list must
        // leave the three values in place, and a second AttachSizeFile must add a link but not a
        // second stored file.
        return editor->FindOrCreatePacket(key, L"Двери", &packet, &parent) &&
               editor->FindOrCreateFolder(L"Глухие", parent, &parent) &&
               editor->CreateObject(L"Дверь", model, picture, 2, L"DOOR", packet, parent, L"1A2B", L"", &object) &&
               editor->AddProjection(object, 7, 1, model, L"", L"3C4D", L"ГОСТ") &&
               editor->AddAttributeWithValue(object, 10, 4, 3, L"Марка", L"Марка изделия", L"", L"M", L"", &mark) &&
               editor->AddAttribute(object, 13, 0, 2, L"Area", L"Площадь", L"", L"", L"{A5*A6}") &&
               editor->AddStandardSize(object, L"ДГ-9", L"ГОСТ", L"6629", &size) &&
               editor->SetSizeValues(size, values, 3) && editor->SetSizeValues(size, nullptr, 0) &&
               editor->AttachSizeFile(size, picture) && editor->AttachSizeFile(size, picture) &&
               editor->AddSpecification(object, L"SPC.LYT", 3, 10, -1, &specification) &&
               editor->AddSpecificationColumn(specification, 2, L"Дверь {A1}");
    }

    const TempFolder files;
    const std::wstring path = NewDatabase();
    const DatabaseFile database{path};
    IDbEditor* editor = nullptr;
};

TEST_F(NorvanEditor, ABaseIsStoredWholeAtItsCommit)
{
    ASSERT_TRUE(WriteBase(L"ДВЕРИ")) << nvGetLastDBError();
    // The rows are written but not yet committed, so the other reader must still find nothing.
    EXPECT_EQ(database.CountAll(), 0);
    ASSERT_TRUE(editor->CommitBase());

    // The join on F.PARENTID holds only if the subfolder hangs directly under the packet's root
    // folder. The empty properties path must give a null and not an empty file.
    EXPECT_EQ(
        database.Row("select P.PACKETID, P.NAME, F.NAME, O.NAME, KIND, BASETYPE, MODELCHECKSUM, M.NAME, M.CONTENT, "
                     "V.CONTENT, PROPERTIESFILEID from OBJECT O join PACKET P on P.ID = O.PACKETID "
                     "join FOLDER F on F.ID = O.FOLDERID and F.PARENTID = P.FOLDERID "
                     "join STOREDFILE M on M.ID = MODELFILEID join STOREDFILE V on V.ID = PREVIEWFILEID"),
        "ДВЕРИ|Двери|Глухие|Дверь|2|DOOR|1A2B|дверь.vpm|model|picture|null");
    EXPECT_EQ(database.Row("select STYLENUMBER, KIND, P.NAME, CHECKSUM, CONTENT, PREVIEWFILEID from PROJECTION P "
                           "join STOREDFILE F on F.ID = FRAGMENTFILEID"),
              "7|1|ГОСТ|3C4D|model|null");
    // The attribute added without a value must have null in both value columns, while the other
    // one fills only the text column.
    EXPECT_THAT(
        database.Rows("select NUMBER, OLDNUMBER, VALUETYPE, NAME, CAPTION, BINDING, FORMULA, INTEGERVALUE, "
                      "TEXTVALUE from OBJECTATTRIBUTE join ATTRIBUTENAME N on N.ID = ATTRIBUTENAMEID order by 1"),
        ElementsAre("10|4|3|Марка|Марка изделия|M||null|ДГ 21-9 ø", "13|0|2|Area|Площадь||{A5*A6}|null|null"));
    EXPECT_EQ(database.Row("select IDENTIFIER, SECONDPART, THIRDPART from STANDARDSIZE"), "ДГ-9|ГОСТ|6629");
    EXPECT_THAT(database.Rows("select NUMBER, INTEGERVALUE, REALVALUE, TEXTVALUE from SIZEVALUE order by 1"),
                ElementsAre("5|900|null|null", "6|null|0.1|null", "8|null|null|О'Нил"));
    // Two links share one stored file: two rows, one distinct FILEID.
    EXPECT_EQ(database.Row("select count(*), count(distinct FILEID) from SIZEFILE"), "2|1");
    EXPECT_EQ(
        database.Row("select LIBRARYNAME, S.NUMBER, FIRSTPART, SECONDPART, C.NUMBER, FORMULA from SPECIFICATION S "
                     "join SPECIFICATIONCOLUMN C on C.SPECIFICATIONID = S.ID"),
        "SPC.LYT|3|10|-1|2|Дверь {A1}");
}

TEST_F(NorvanEditor, PacketsFoldersAndNamesAreFoundAgain)
{
    // The second A has to be found inside the open transaction, and the third after a commit.
    ASSERT_TRUE(WriteBase(L"A") && WriteBase(L"A") && editor->CommitBase());
    ASSERT_TRUE(WriteBase(L"A") && WriteBase(L"B") && editor->CommitBase());

    EXPECT_THAT(database.Rows("select P.PACKETID, count(*), count(distinct O.FOLDERID) from OBJECT O "
                              "join PACKET P on P.ID = O.PACKETID group by 1 order by 1"),
                ElementsAre("A|3|1", "B|1|1"));
    // Two packets, each with a root and one subfolder, make 4. Four objects with two attributes
    // each still share 2 names.
    EXPECT_EQ(database.Count("FOLDER"), 4);
    EXPECT_EQ(database.Count("ATTRIBUTENAME"), 2);
}

TEST_F(NorvanEditor, AFileIsStoredAsItWasWhenHandedOver)
{
    // The pattern shifts by one every 251 bytes, so it does not simply repeat every 256 and a lost
    // or swapped block shows. It also contains zero bytes, which would cut a text short.
    std::string large(100'000, '\0');
    for (std::size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>(i * 7 + i / 251);

    int packet = 0, root = 0, object = 0;
    ASSERT_TRUE(editor->FindOrCreatePacket(L"A", L"", &packet, &root));
    // Both rounds use the same path, and the second empties the file before anything is committed.
    // An editor that read files only at the commit would store two empty ones. The temporary
    // stream closes at the end of its statement, before CreateObject reads the file.
    for (const std::string& content : {large, std::string()}) {
        std::ofstream("Presentation.xml", std::ios::binary) << content;
        ASSERT_TRUE(editor->CreateObject(L"", L"", L"", 2, L"", packet, root, L"", L"Presentation.xml", &object));
    }
    ASSERT_TRUE(editor->CommitBase());

    // Comparing inside EXPECT_TRUE keeps a failure from printing 100,000 bytes.
    EXPECT_TRUE(database.Rows("select CONTENT from STOREDFILE order by ID") == (std::vector<std::string>{large, ""}));
}

TEST_F(NorvanEditor, WhicheverCallFailsNothingOfItsBaseStays)
{
    // Zero makes no call fail. This run finds how many calls there are to break: 13 in WriteBase
    // and the commit make 14.
    nvStandinFailCall(0);
    ASSERT_TRUE(WriteBase(L"A") && editor->CommitBase());
    const int calls = nvStandinCallCount();
    ASSERT_EQ(calls, 14);
    const int rows = database.CountAll();

    for (int n = 1; n <= calls; ++n) {
        nvStandinFailCall(n);
        EXPECT_FALSE(WriteBase(L"B") && editor->CommitBase()) << n;
        EXPECT_STREQ(nvGetLastDBError(), kNorvanInjectedError);
        // The commit after the rollback would bring out any row that the rollback had left behind.
        EXPECT_TRUE(editor->RollbackBase() && editor->CommitBase());
    }
    EXPECT_EQ(database.CountAll(), rows);

    // The failure set for call 14 has been used up, so the same editor must work again without a
    // reset.
    ASSERT_TRUE(WriteBase(L"B") && editor->CommitBase());
    ASSERT_TRUE(WriteBase(L"never committed"));
    // Closing with a base still open must drop that base. The exchange leaves null in editor, so
    // TearDown does not close the same editor twice.
    nvEndEditDataBase(std::exchange(editor, nullptr));
    EXPECT_THAT(database.Rows("select PACKETID from PACKET order by 1"), ElementsAre("A", "B"));
}

TEST_F(NorvanEditor, RealFailuresAreExplained)
{
    const auto lastError = [] { return std::wstring(nvGetLastDBError()); };
    int id = 0;
    EXPECT_FALSE(editor->AddStandardSize(12345, L"", L"", L"", &id));
    EXPECT_THAT(lastError(), HasSubstr(L"FOREIGN KEY"));
    // No size 1 exists either, yet the message must name the file, so the missing file has to be
    // noticed before the size is.
    EXPECT_FALSE(editor->AttachSizeFile(1, L"C:\\нет.jpg"));
    EXPECT_THAT(lastError(), HasSubstr(L"C:\\нет.jpg"));
    EXPECT_FALSE(editor->FindOrCreatePacket(std::wstring(1001, L'я').c_str(), L"", &id, &id));
    EXPECT_THAT(lastError(), HasSubstr(L"truncation"));

    // Starts as a valid pointer, so the null below proves that a failed open clears its output.
    IDbEditor* other = editor;
    EXPECT_FALSE(nvEditDataBase(L"", L"missing.fdb", L"SYSDBA", L"", &other));
    EXPECT_EQ(other, nullptr);
    EXPECT_THAT(lastError(), HasSubstr(L"missing.fdb"));
}

TEST_F(NorvanEditor, AConnectionWithoutACharacterSetReadsTheOldNumbersInAnsi)
{
    ASSERT_TRUE(WriteBase(L"ДВЕРИ") && editor->CommitBase());

    // No character set is given, so the server passes text through unconverted. That is why the
    // path, the parameters and the name read back all go through ANSI here.
    const auto old = IBPP::DatabaseFactory("", std::string(ToAnsi(path)), "SYSDBA", "");
    old->Connect();
    const auto transaction = IBPP::TransactionFactory(old, IBPP::Access::ReadOnly);
    transaction->Start();
    const auto query = IBPP::StatementFactory(old, transaction);
    query->Prepare("select OA.NUMBER, AN.NAME from PACKET P join OBJECT O on P.ID = O.PACKETID "
                   "join STANDARDSIZE SS on O.ID = SS.OBJECTID join OBJECTATTRIBUTE OA on O.ID = OA.OBJECTID "
                   "join ATTRIBUTENAME AN on OA.ATTRIBUTENAMEID = AN.ID "
                   "where P.PACKETID = ? and SS.IDENTIFIER = ? order by 1");
    query->Set(1, ToAnsi(L"ДВЕРИ"));
    query->Set(2, ToAnsi(L"ДГ-9"));
    query->Execute();
    // The rows are ordered by number, so the first one is attribute 10 and not 13.
    ASSERT_TRUE(query->Fetch());

    int number = 0;
    std::string name;
    query->Get("NUMBER", number);
    query->Get("NAME", name);
    EXPECT_EQ(number, 10);
    EXPECT_EQ(std::wstring(ToWide(name)), L"Марка");
}

} // namespace
