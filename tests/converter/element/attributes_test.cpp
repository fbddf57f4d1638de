#include "tests/converter/element/element_fixture.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Attribute = ElementTest;

constexpr char kDimensionedBox[] = "fragment \"Box\"\nrect 0, 0, 200, 100\ndimension 0, 0, 200, 0, 30\n";

TEST_F(Attribute, SharedValuesGoWithTheObjectAndTheOthersWithEachSize)
{
    m_flags.withElevation = true;
    m_oldNumbers = {{L"Length", 41}, {L"elevation", 42}, {L"MARK_UP", 43}, {L"width", 44}};
    ASSERT_EQ(Write(kTable + LR"(/*
13 - Площадь|Area|A5*A6
14 - Полка|Shelf
15 - Цвет|Colour
*/
EDIT_1=P[L]
COMMENT_FIELD1={{A8}|{A10}}
COMMENT_FIELD2={"h="+HF}
)" + kFolder + LR"(a 1 "" "" "" 900,5 50 70 "ящик а" ГОСТ ""  7   1,9 0 1 белый
b 2 "" "" "" 800   50 70 "ящик б" ГОСТ ""  " " 1,9 5 0 белый
[END]
[PROPERTIES_0]
EDIT "Ширина" A6 P[Ignored]
CHECK "Полка" A14 L3
EDIT "Цвет" A15
COMBO "Цвет" A15 P[C] "белый|серый"
[END]
[ALIAS]
b|Подпись=A8+"!"[0]
a=A5/2[0]
|c=A5[0]
other=A5[1]
[END]
)",
                    kDimensionedBox),
              L"");

    EXPECT_THAT(Attributes(),
                ElementsAre(L"1;Size;Размер;2;;", L"5;Length;Длина;2;L;", L"6;Width;Ширина;2;;=50",
                            L"7;Height;Высота;2;;=70", L"8;Name;Имя;3;;", L"9;Standard;Стандарт;3;;=ГОСТ",
                            L"10;Mark;Позиция;3;;", L"11;Type;Тип;2;;", L"12;Counted;Код учёта;1;;=1",
                            L"13;Area;Площадь;2;;{A5*A6}", L"14;Shelf;Полка;1;LAYER3;", L"15;Colour;Цвет;3;C;=белый",
                            L"16;a;a;2;;{A5/2}", L"17;b;Подпись;3;;{A8}!", L"18;|c;|c;2;;{A5}",
                            L"19;Dimensions;Размеры;1;LAYER990;=0", L"20;MARK_UP;Марка заводская;3;;[{A8}|{A10}]",
                            L"21;MARK_DOWN;Марка заводская;3;;h={HPOINT()}", L"22;elevation;Высотная отметка;2;;=0"));
    EXPECT_THAT(SizeValues(), ElementsAre(L"1=1;5=900.5;8=Ящик а;11=7;14=1", L"1=2;5=800;8=Ящик б;14=0"));

    OldNumbers handed;
    for (const auto& call : m_editor.Calls("AddAttribute")) {
        if (call.numbers[2] != 0)
            handed[call.texts[0]] = call.numbers[2];
    }
    EXPECT_EQ(handed, (OldNumbers{{L"Length", 41}, {L"elevation", 42}, {L"MARK_UP", 43}}));
    EXPECT_THAT(ReadLog(), IsEmpty());
}

TEST_F(Attribute, TheTypeOfNumbersFollowsTheirDescription)
{
    const std::pair<const wchar_t*, int> cases[] = {
        {L"Вид|CODE1", 1},  {L"КОД вида|Kind", 1}, {L"Общее Кол.|N", 1},  {L"Количество|N", 1},    {L"Кол-во|N", 1},
        {L"Текст|Note", 3}, {L"Позиция|MARK", 3},  {L"Позиция|Marks", 2}, {L"Штрихкод|Barcode", 2}};
    for (const auto& [description, type] : cases) {
        ASSERT_EQ(Write(kTable + L"/*\n1 - " + description + L"\n*/\n" + kFolder + Row(L"a")), L"");
        EXPECT_EQ(m_editor.Calls("AddAttribute").at(0).numbers[3], type) << CString(description);
    }
}

TEST_F(Attribute, OneTextAnywhereInTheFolderMakesItsColumnText)
{
    ASSERT_EQ(Write(kTable + kFolder + Row(L"a") + L"b 1 other \"\" \"\" 900 50 высокий имя ГОСТ \"\" тип 1\n"), L"");
    EXPECT_THAT(Attributes(), Contains(L"7;Height;Высота;3;;=70"));
}

TEST_F(Attribute, ADefectiveDescriptionIsLoggedEachTimeItIsRead)
{
    const CString longName = std::wstring(129, L'n');
    const auto write = [&](const CString& rows) {
        ResetRootFolder();
        return Write(kTable + L"/*\n9 - Стандарт\n11 - Тип|" + longName + L"\n*/\n" + kFolder + rows);
    };
    const auto count = [](const CString& line) { return std::ranges::count(ReadLog(), line); };
    const CString noDescription = L"Старый формат базы: отсутствует описание атрибута 13";

    const CString row = L"a 1 \"\" \"\" \"\" 900 50 70 имя ГОСТ \"\" тип 1 ";
    ASSERT_EQ(write(row + L"5\n" + row + L"6\n"), L"");
    EXPECT_THAT(Attributes(), testing::IsSupersetOf<CString>({L"9;Unnamed;;3;;=ГОСТ", L"13;Unnamed;;2;;",
                                                              L"11;" + longName.Left(128) + L";Тип;3;;=тип"}));
    // Once for the common columns, once for the attribute, once for each size; a number's type is one reading more.
    EXPECT_EQ(count(L"Старый формат базы: отсутствует разделитель | в описании атрибута 9"), 4);
    EXPECT_EQ(count(L"Имя атрибута больше 128 символов: " + longName), 4);
    EXPECT_EQ(count(noDescription), 7);

    ASSERT_EQ(write(row + L"5\n" + row + L"6\n" + row + L"7\n"), L"");
    EXPECT_EQ(count(noDescription), 9);
}

TEST_F(Attribute, ANetworkBaseTakesItsTypesFromItsLettersAndItsIdentifiersFromTheTypeColumn)
{
    m_owner = L"UtilNet_OV.vlx";
    const auto write = [&](const CString& types) {
        return Write(kTable + L"TYPES=" + types + L'\n' + kFolder + Row(L"a#b#c"));
    };
    ASSERT_EQ(write(L"SSSSSIFSSFSSI"), L"");
    EXPECT_THAT(Attributes(), testing::IsSupersetOf({L"5;Length;Длина;1;;=900", L"6;Width;Ширина;2;;=50",
                                                     L"7;Height;Высота;3;;=70", L"9;Standard;Стандарт;2;;=0"}));
    EXPECT_THAT(Texts("AddStandardSize"), ElementsAre(L"тип;;"));

    EXPECT_EQ(write(L"SSS"), L"Кличество колонок в TYPES не совпадает с реальным");
    EXPECT_EQ(write(L"SSSSSIfSSFSSI"), L"Ошибка определения типа атрибута № 6. Ошибка в TYPES=...");
}

TEST_F(Attribute, TheDimensionsSwitchIsLeftOutWhereItIsNotWantedOrTheTableHasItsOwn)
{
    const CString base = kTable + kFolder + Row(L"a") + L"[END]\n";
    const auto bindings = [&] {
        Lines names;
        for (const auto& call : m_editor.Calls("AddAttribute")) {
            if (call.texts[3] == L"LAYER990")
                names.push_back(call.texts[0]);
        }
        return names;
    };
    const auto presented = [] {
        return ReadBytes(InWorkFolder(L"Presentation.xml")).find("Dimensions") != std::string::npos;
    };

    ASSERT_EQ(Write(base, kDimensionedBox), L"");
    EXPECT_THAT(bindings(), ElementsAre(L"Dimensions"));
    EXPECT_TRUE(presented());

    ASSERT_EQ(Write(base + L"[PROPERTIES_0]\nCHECK \"РАЗМЕРЫ\" A12 L4\n[END]\n", kDimensionedBox), L"");
    EXPECT_THAT(bindings(), ElementsAre(L"Counted"));
    EXPECT_FALSE(presented());

    m_flags.withoutDimensions = true;
    ASSERT_EQ(Write(base, kDimensionedBox), L"");
    EXPECT_THAT(bindings(), IsEmpty());
    EXPECT_FALSE(presented());
}

TEST_F(Attribute, AFormulaThatDoesNotConvertIsLoggedAndWrittenEmpty)
{
    ASSERT_EQ(Write(kTable + LR"(/*
13 - Ф1|F1|(A5+1)*
14 - Ф2|F2|2*(A5)/
15 - Ф3|F3|"Дверь "+
16 - Ф4|F4|A1+"b"+
17 - Ф5|F5|A1+5
*/
)" + kFolder + L"a 1 \"\" \"\" \"\" 900 50 70 имя ГОСТ \"\" тип 1 0 0 0 0 0\n"),
              L"");

    EXPECT_THAT(Attributes(), testing::IsSupersetOf<CString>({L"13;F1;Ф1;0;;", L"14;F2;Ф2;0;;", L"15;F3;Ф3;0;;",
                                                              L"16;F4;Ф4;0;;", L"17;F5;Ф5;2;;{A1+5}"}));
    const CString prefix = L"Ошибка преобразования формулы. Ошибка ";
    EXPECT_THAT(ReadLog(),
                ElementsAre(prefix + L"синтаксиса. Неопределенный операнд. Формула: (A5+1)*",
                            prefix + L"синтаксиса. Неопределенный операнд. Формула: 2*(A5)/",
                            prefix + L"в формуле. Ошибка записи формулы. Недопустимый оператор.. Формула: \"Дверь \"+",
                            prefix + L"в формуле. Ошибка записи формулы. Недопустимый оператор.. Формула: A1+\"b\"+"));
}

TEST_F(Attribute, AMarkThatDoesNotConvertEndsTheBase)
{
    EXPECT_EQ(Write(kTable + L"COMMENT_FIELD1={{A8}|{A10}\n" + kFolder + Row(L"a")),
              L"Ошибка синтаксиса. Не найден закрывающий символ )");
}

} // namespace
