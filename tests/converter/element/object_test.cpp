/*
 * Runs small element tables through the whole writing path and checks what comes out of it. Write
 * takes the table text, returns an error text that is empty on success, and leaves its traces in
 * two places: the calls that m_editor recorded and the log that ReadLog returns. Some expectations
 * compare complete ordered lists, so the order of rows, calls and log lines is part of what is
 * tested. The second test goes below Write and drives CElementWriter with an index of its own.
 */
#include "converter/element/names.h"
#include "tests/converter/element/element_fixture.h"
#include "tests/support/temp_folder.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Object = ElementTest;

TEST_F(Object, EachModelLinkOfAFolderIsAnObjectWithItsOwnSizes)
{
    m_flags.oldModels = true;
    ASSERT_EQ(Write(kTable + L"FOLDER=Тара|Малая|ящик\nPROJECTION=0|#1|Box\n" + Row(L"b1", L"Б.vpm") +
                    Row(L"a1#old#older#oldest") + Row(L"b2#x", L"б.VPM") + Row(L"c1", L"а.vpm")),
              L"");

    EXPECT_THAT(Texts("FindOrCreatePacket"), testing::Each(L"Test;База Test"));
    // Four rows give three objects because Б.vpm and б.VPM differ only in case. The objects come
    // in the order of their links: the row without one, then а.vpm, then both rows of Б.vpm. An
    // identifier is cut at its first two # signs, so a fourth part stays in the third as
    // older#oldest. With a single #, as in b2#x, the identifier is logged as wrong and the size
    // keeps just b2.
    EXPECT_THAT(Texts("AddStandardSize"), ElementsAre(L"a1;old;older#oldest", L"c1;;", L"b1;;", L"b2;;"));
    EXPECT_THAT(Texts("CreateObject"),
                testing::AllOf(testing::SizeIs(3), testing::Each(L"Ящик;;;Проба;;C:\\BC\\Element\\Presentation.xml")));

    // Packet, two levels, each inside the one before, and the object of the old kind in the last.
    const auto& calls = m_editor.Calls();
    EXPECT_THAT(calls.at(1).texts, ElementsAre(L"Тара"));
    EXPECT_THAT(calls.at(1).numbers, ElementsAre(1));
    EXPECT_THAT(calls.at(2).numbers, ElementsAre(2));
    EXPECT_THAT(calls.at(3).numbers, ElementsAre(1, 3, 1));

    const CString models = InStage(L"libs\\Test\\Vpm\\");
    // A missing model is reported once for its object, not once for each row: Б.vpm has two rows
    // and one pair of lines. The path keeps the spelling of the first row, while the thumbnail
    // name is in lower case.
    EXPECT_THAT(ReadLog(), ElementsAre(models + L"а.vpm : vpm - ссылка есть, но файл не существует",
                                       InWorkFolder(L"test~vpm~а.vpm.vpm - не удалось создать Thumbnail"),
                                       models + L"Б.vpm : vpm - ссылка есть, но файл не существует",
                                       InWorkFolder(L"test~vpm~б.vpm.vpm - не удалось создать Thumbnail"),
                                       L"Неверный идентификатор типоразмера: b2#x"));
}

TEST_F(Object, ARecordBelongsToTheElementOfItsModelLink)
{
    ASSERT_EQ(Write(kTable + kFolder + Row(L"a", L"Я.vpm") + Row(L"b", L"z.vpm")), L"");
    conv::db::cFolder& folder = *Base().tables.front()->folders.front();
    cFolderIndex index(folder);
    const cWriterContext context = Context();

    // The link is compared without regard to case, for Cyrillic letters too, so я.VPM selects the
    // row of Я.vpm.
    const CElementWriter writer(context, index, L"я.VPM", {});
    EXPECT_EQ(&writer.GetFirstElementRecord(), folder.records[0].get());
    EXPECT_FALSE(writer.RecordKeyDiffers(*folder.records[0]));
    EXPECT_TRUE(writer.RecordKeyDiffers(*folder.records[1]));

    // A link that no record has and a folder without records are different errors, and each has
    // its own text.
    EXPECT_EQ(ErrorOf([&] { CElementWriter(context, index, L"other", {}).Write(); }),
              L"Ни одного типоразмера не найдено");
    folder.records.clear();
    // The folder needs a new index here, since the first one was built while the records were
    // still there.
    cFolderIndex empty(folder);
    EXPECT_EQ(ErrorOf([&] { CElementWriter(context, empty, L"", {}).Write(); }),
              L"Объект <ящик> не содержит типоразмеров");
}

TEST_F(Object, LinkedFilesAreFoundFromTheFolderOfTheirKind)
{
    const Lines files = {InStage(L"libs\\Test\\Jpg\\x.jpg"), InStage(L"libs\\Test\\y.jpg"), InStage(L"libs\\z.jpg"),
                         InStage(L"libs\\Test\\Pdf\\x.pdf")};
    for (const CString& file : files)
        WriteTextFile(file, L"content");
    // Forty steps up are more than the path of the stage has levels, so this link cannot be
    // resolved.
    CString aboveTheDrive = L"x.jpg";
    for (int level = 0; level < 40; ++level)
        aboveTheDrive = L"..\\" + aboveTheDrive;

    // Links start from the Jpg or Pdf folder of the base: one step up reaches libs\Test, two reach
    // libs. The blanks around x.jpg are dropped.
    ASSERT_EQ(Write(kTable + kFolder + Row(L"1", L"", L" x.jpg ") + Row(L"2", L"", L"..\\y.jpg") +
                    Row(L"3", L"", L"..\\..\\z.jpg") + Row(L"4", L"", aboveTheDrive) +
                    L"5 1 \"\" no.jpg x.pdf 1 1 1 a a a a 1\n6 1 \"\" \"\" no.pdf 1 1 1 a a a a 1\n"),
              L"");
    // Row 5 lacks its picture and still gets x.pdf attached, so one missing file does not hold
    // back the other.
    EXPECT_EQ(Texts("AttachSizeFile"), files);
    EXPECT_THAT(ReadLog(), ElementsAre(L"Ошибка обработки относительных путей у элемента: ящик",
                                       InStage(L"libs\\Test\\Jpg\\no.jpg : jpg - ссылка есть, но файл не существует"),
                                       InStage(L"libs\\Test\\Pdf\\no.pdf : pdf - ссылка есть, но файл не существует")));
}

TEST_F(Object, OnlySpecificationsWithFormulasForItsTableAreWritten)
{
    ASSERT_EQ(Write(kTable + kFolder + Row(L"a") + LR"([END]
[SPECIFICATION_1]
COLUMN_3=A8[1]
[END]
[SPECIFICATION_7]
LIB_NAME=стиль.lyt
FIRST_PART=10
COLUMN_5=A9[1]|A8+" "+A5R[0]
COLUMN_8=A5*2[0]
COLUMN_9=A8-A9[0]
[END]
)"),
              L"");
    // The number in square brackets is the table a formula is for. Specification 1 has a formula
    // for table 1 alone and is left out. In column 5 of specification 7 the alternative for table
    // 0 is taken and the one for table 1 skipped.
    const auto specifications = m_editor.Calls("AddSpecification");
    ASSERT_EQ(specifications.size(), 1u);
    EXPECT_THAT(specifications[0].texts, ElementsAre(L"СТИЛЬ.LYT"));
    EXPECT_THAT(specifications[0].numbers, ElementsAre(2, 7, 10, -1));
    // A8-A9 subtracts texts, which is an error, yet column 9 is still added, with an empty
    // template.
    EXPECT_THAT(Texts("AddSpecificationColumn"), ElementsAre(L"{A8} {R(A5)}", L"{A5*2}", L""));
    EXPECT_EQ(m_editor.Calls("AddSpecificationColumn").at(1).numbers.at(1), 8);
    EXPECT_THAT(ReadLog(), ElementsAre(L"Ошибка преобразования формулы. Ошибка в формуле. Ошибка записи формулы. "
                                       L"Недопустимый оператор.. Формула: A8-A9"));
}

TEST(Names, FolderLevelsAndProjectionStyles)
{
    EXPECT_THAT(SplitFolderPath(L""), IsEmpty());
    EXPECT_THAT(SplitFolderPath(L"a|b|cd"), ElementsAre(L"a", L"b", L"cd"));
    // A bar right after a separator stays at the start of the next level, a bar at the end adds an
    // empty level, and a path that begins with a bar is not split.
    EXPECT_THAT(SplitFolderPath(L"a||b|"), ElementsAre(L"a", L"|b", L""));
    EXPECT_THAT(SplitFolderPath(L"|a|b"), ElementsAre(L"|a|b"));

    // A style outside the accepted ones falls back to 7, as do a zero, two digits and an empty
    // name.
    const std::pair<const wchar_t*, int> styles[] = {{L"#1", 1},  {L"V6", 6},   {L"#0", 7}, {L"#7", 7},
                                                     {L"#12", 7}, {L"GOST", 7}, {L"", 7}};
    for (const auto& [name, style] : styles)
        EXPECT_EQ(GetProjectionStyleNumber(name), style) << CString(name);
}

} // namespace
