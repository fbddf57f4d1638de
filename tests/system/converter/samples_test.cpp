#include "tests/system/converter/converter_fixture.h"

#include <filesystem>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

using ConvertSamples = ConverterTest;

/// The condition that the table with the alias X belongs to the object of that name.
std::string Of(const std::string& object)
{
    return " where X.OBJECTID = (select max(ID) from OBJECT where NAME = '" + object + "') order by X.ID";
}

std::vector<std::string> AttributesOf(const DatabaseFile& database, const std::string& object,
                                      const std::string& columns)
{
    return database.Rows("select N.NAME, " + columns +
                         " from OBJECTATTRIBUTE X join ATTRIBUTENAME N on N.ID = X.ATTRIBUTENAMEID" + Of(object));
}

void ExpectTreeAndObjects(const DatabaseFile& database)
{
    EXPECT_THAT(database.Rows("select P.PACKETID, P.NAME, F.NAME, O.NAME, O.KIND, O.BASETYPE, "
                              "(select count(*) from STANDARDSIZE where OBJECTID = O.ID) "
                              "from OBJECT O join PACKET P on P.ID = O.PACKETID "
                              "left join FOLDER F on F.ID = O.FOLDERID and F.PARENTID = P.FOLDERID order by O.ID"),
                ElementsAre("doors|Двери|Внутренние|Дверь глухая|2|Заполнение проёмов|4",
                            "doors|Двери|Внутренние|Дверь остеклённая|2|Заполнение проёмов|2",
                            "doors|Двери|Наружные|Дверь двупольная|2|Заполнение проёмов|2",
                            "windows|Окна|null|Окно одностворчатое|2|Заполнение проёмов|2",
                            "windows|Окна|null|Окно двустворчатое|2|Заполнение проёмов|3",
                            testing::StartsWith("walls|Стены|null|Стена кирпичная|2|"),
                            testing::StartsWith("walls|Стены|null|Перегородка|2|"),
                            "columns|Колонны|null|Колонна квадратная|2|Несущие конструкции|3",
                            "columns|Колонны|null|Колонна с капителью|2|Несущие конструкции|1",
                            "stairs|Лестницы|Сборные|ЛМ Марш|2|Несущие конструкции|2",
                            "stairs|Лестницы|Сборные|ЛП Площадка|2|Несущие конструкции|1",
                            "network|Инженерные сети|Арматура|Задвижка|2|Водопровод и отопление|3",
                            "network|Инженерные сети|Отопление|Радиатор|2|Водопровод и отопление|1"));
    EXPECT_EQ(database.Count("FOLDER"), 6 + 5);

    // Each object has its own properties file, though all were written under one name.
    const auto file = [&](const std::string& column, const std::string& object) {
        return database.Row("select S.CONTENT from OBJECT O join STOREDFILE S on S.ID = O." + column +
                            " where O.NAME = '" + object + "'");
    };
    EXPECT_THAT(file("PROPERTIESFILEID", "Дверь глухая"),
                HasSubstr(R"(<edit title="Материал" param="Material" menu="3"/>)"));
    EXPECT_THAT(file("PROPERTIESFILEID", "Задвижка"), HasSubstr(R"(values="1.0|1.6|2.5" param="Pressure")"));
    EXPECT_EQ(file("MODELFILEID", "Дверь глухая"), ReadBytes(InStage(L"libs\\plotix\\bases\\doors\\vpm\\door.vpm")));
}

void ExpectAttributes(const DatabaseFile& database)
{
    const std::string columns = "X.NUMBER, X.VALUETYPE, X.BINDING, X.FORMULA, X.INTEGERVALUE, X.REALVALUE, X.TEXTVALUE";
    EXPECT_THAT(AttributesOf(database, "Дверь глухая", columns),
                IsSupersetOf({"Length|5|2|L||null|null|null", "Width|6|2|B||null|120|null",
                              "CodeSpec|12|1|||1|null|null", "Material|14|3|||null|null|Сосна",
                              "Threshold|18|1|LAYER3||0|null|null", "Area|19|2||{(A5*A7)/1000000}|null|null|null",
                              "Opening|20|3||{A5}x{A7}|null|null|null", "Weight|21|2||{R(A13)}|null|null|null"}));
    EXPECT_THAT(AttributesOf(database, "Дверь глухая", "X.FORMULA"),
                IsSupersetOf({"MARK_UP|Д-{A10}", "MARK_DOWN|{A8}, отм. {HPOINT()}"}));
    EXPECT_THAT(AttributesOf(database, "Задвижка", "X.VALUETYPE, X.FORMULA"),
                IsSupersetOf({"Bore|1|", "MARK_UP|3|[{A8}|{A10}]"}));
    EXPECT_THAT(AttributesOf(database, "Колонна с капителью", "X.REALVALUE"),
                IsSupersetOf({"Length|600", "Width|600", "elevation|0"}));
    EXPECT_THAT(AttributesOf(database, "ЛМ Марш", "X.REALVALUE"), testing::Contains("elevation|-0.2"));
}

void ExpectSizes(const DatabaseFile& database)
{
    const std::string sizes = "select IDENTIFIER, SECONDPART, THIRDPART from STANDARDSIZE X";
    EXPECT_THAT(database.Rows(sizes + Of("Окно одностворчатое")),
                ElementsAre("ОП 6-6|ОР 6-6|600x600", "ОП 15-9|ОР 15-9|900x1500"));
    EXPECT_THAT(database.Rows(sizes + Of("Задвижка")), ElementsAre("ЗД-050||", "ЗД-080||", "ЗД-100||"));

    const std::string ofDoor = " X join STANDARDSIZE S on S.ID = X.SIZEID and S.IDENTIFIER = 'ДГ 21-9'";
    EXPECT_THAT(database.Rows("select X.NUMBER, X.REALVALUE, X.TEXTVALUE from SIZEVALUE" + ofDoor + " order by 1"),
                ElementsAre("1|null|900x2100", "5|900|null", "7|2100|null", "8|null|Дверь ДГ 21-9", "13|23.5|null"));
    EXPECT_THAT(
        database.Rows("select F.NAME from SIZEFILE" + ofDoor + " join STOREDFILE F on F.ID = X.FILEID order by X.ID"),
        ElementsAre(testing::EndsWith("door.jpg"), testing::EndsWith("door.pdf")));
}

void ExpectProjectionsAndSpecifications(const DatabaseFile& database)
{
    EXPECT_THAT(database.Rows("select NAME, STYLENUMBER, KIND from PROJECTION X" + Of("Дверь глухая")),
                ElementsAre("#1|1|0", "#2|2|0", "#4|4|0", "#1|1|1", "GOST|7|2", "Откатная|7|0"));
    EXPECT_EQ(
        database
            .Rows("select F.CONTENT from PROJECTION X join STOREDFILE F on F.ID = X.PREVIEWFILEID" + Of("Дверь глухая"))
            .at(0),
        ReadBytes(InWorkFolder(L"doors.edb~Однопольная~План.vfg.png")));
    EXPECT_EQ(database.Count("PROJECTION where FRAGMENTFILEID is null or PREVIEWFILEID is null or CHECKSUM = ''"), 0);

    const std::string entries = "select X.LIBRARYNAME, X.NUMBER, X.FIRSTPART, X.SECONDPART, C.NUMBER, C.FORMULA "
                                "from SPECIFICATION X join SPECIFICATIONCOLUMN C on C.SPECIFICATIONID = X.ID";
    EXPECT_THAT(database.Rows(entries + Of("Дверь двупольная")),
                testing::UnorderedElementsAre("PLOTIX.LYT|1|10|1|3|{A10}", "PLOTIX.LYT|1|10|1|4|{A9}",
                                              "PLOTIX.LYT|1|10|1|5|{A8}, {A15}", "PLOTIX.LYT|1|10|1|8|{A13}"));
    EXPECT_THAT(database.Rows(entries + Of("Колонна квадратная")), IsEmpty());
}

void ExpectPictures()
{
    int pictures = 0;
    for (const CString& name : ListWorkFolder()) {
        if (!name.EndsWith(L".png"))
            continue;
        const Picture picture(InWorkFolder(name));
        EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(64, 64)) << name;
        EXPECT_GT(picture.Ink(), 50) << name;
        ++pictures;
    }
    EXPECT_GE(pictures, 20);
}

TEST_F(ConvertSamples, AllReachTheDatabaseAndTheUsersSheetIsLeftAlone)
{
    const HostRef line = standin::AddLine({0, 0}, {10, 10});
    Convert({Sample(L"doors"), Sample(L"windows"), Sample(L"walls"), Sample(L"columns"),
             InStage(L"libs\\plotix\\bases\\Лестницы.vgl"), Sample(L"network")});

    Lines log = ReadLog();
    EXPECT_GT(
        std::erase_if(log, [](const CString& text) { return text.EndsWith(L".vpm - не удалось создать Thumbnail"); }),
        0u);
    Lines expected = {L"Начало сеанса:"};
    for (const CString name : {L"Двери", L"Окна", L"Стены", L"Колонны", L"Лестницы", L"Инженерные сети"})
        expected.insert(expected.end(),
                        {L"Начало обработки базы [" + name + L']', L"Конец успешной обработки базы [" + name + L']'});
    EXPECT_EQ(log, expected);
    EXPECT_THAT(standin::Refusals(), IsEmpty());
    EXPECT_THAT(standin::SheetObjects(), ElementsAre(line));

    const DatabaseFile database(m_target);
    ExpectTreeAndObjects(database);
    ExpectAttributes(database);
    ExpectSizes(database);
    ExpectProjectionsAndSpecifications(database);
    ExpectPictures();
}

TEST_F(ConvertSamples, ASecondRunTakesTheFirstRunsNumbersAndRendersNothing)
{
    const CString empty = InStage(L"product\\empty.fdb");
    std::filesystem::copy_file(m_target.GetString(), empty.GetString());
    Convert({Sample(L"windows")});
    EXPECT_EQ(DatabaseFile(m_target).Count("OBJECTATTRIBUTE where OLDNUMBER <> 0"), 0);
    std::filesystem::rename(m_target.GetString(), m_oldNumbers.GetString());

    // Meanwhile the base has got one more alias, which moves the attributes after it.
    const CString base = InStage(L"libs\\plotix\\bases\\windows\\windows.edb");
    CString text = ReadTextFile(base);
    text.Replace(L"[ALIAS]\n", L"[ALIAS]\nHalf=A5/2[0]\n");
    WriteTextFile(base, text);

    standin::ResetCalls();
    InDialog([&](const driver::Window& dialog) {
        ListLibraries(dialog, {Sample(L"windows")});
        dialog.Item(IDC_BROWSE_TARGET).Click();
        driver::ChooseFiles({std::wstring(empty)});
        EXPECT_EQ(CString(dialog.Item(IDC_TARGET_PATH).Text()), empty);
        dialog.Item(IDC_CONVERT).Click();
    });
    EXPECT_THAT(AttributesOf(DatabaseFile(empty), "Окно двустворчатое", "X.NUMBER, X.OLDNUMBER"),
                IsSupersetOf({"Length|5|5", "Half|19|0", "Opening|20|19"}));
    EXPECT_EQ(standin::CallCount(), standin::CallCount("QueryProductFolder"));
    const Lines log = ReadLog();
    EXPECT_EQ(std::ranges::count(log, L"Начало сеанса:"), 2);
}

TEST_F(ConvertSamples, ABaseThatFailsAtItsLastElementLeavesNoRowAndTheNextIsCommitted)
{
    const CString base = InStage(L"libs\\plotix\\bases\\doors\\doors.edb");
    CString text = ReadTextFile(base);
    ASSERT_EQ(text.Replace(L"Двупольная|Фасад", L"Нет"), 1);
    WriteTextFile(base, text);

    Convert({Sample(L"doors"), Sample(L"columns")});
    EXPECT_THAT(ReadLog(), testing::Contains(L"Error!Не найден фрагмент [" + Sample(L"doors") + L"|Нет]"));
    const DatabaseFile database(m_target);
    EXPECT_THAT(database.Rows("select PACKETID from PACKET"), ElementsAre("columns"));
    EXPECT_THAT(database.Rows("select NAME from OBJECT order by ID"),
                ElementsAre("Колонна квадратная", "Колонна с капителью"));
    EXPECT_EQ(database.Count("FOLDER"), 1);
    EXPECT_EQ(database.Count("ATTRIBUTENAME where NAME = 'Swing'"), 0);
    EXPECT_EQ(database.Count("STOREDFILE where NAME containing 'door'"), 0);
}

} // namespace
