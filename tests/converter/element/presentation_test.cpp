/*
 * Checks the properties file that writing an element leaves in the work folder. Each test writes
 * one table and compares the resulting XML as a single string, so the order of groups, fields and
 * attributes counts. Xml removes line ends and tabs first, which keeps the layout of the file out
 * of the comparison.
 */
#include "tests/converter/element/element_fixture.h"

namespace {

class Presentation : public ElementTest {
protected:
    /// The properties file without its line ends and its declaration.
    static std::string Xml()
    {
        std::string xml = ReadBytes(InWorkFolder(L"Presentation.xml"));
        std::erase_if(xml, [](char c) { return c == '\r' || c == '\n' || c == '\t'; });
        EXPECT_THAT(xml, testing::StartsWith("<?xml version='1.0' encoding='utf-8'?>"));
        return xml.substr(xml.find("?>") + 2);
    }
};

TEST_F(Presentation, GroupsHoldTheFieldsThatFollowThem)
{
    // EDIT_1 and EDIT_2 refer to sizes through P[..], and the minus makes the width read-only. The
    // height has no such line and becomes read-only as well.
    ASSERT_EQ(Write(kTable + L"/*\n9 - Стандарт|A_name_of_more_than_twenty\n*/\nEDIT_1=P[L]\nEDIT_2-=P[B]\n" + kFolder +
                        Row(L"a") + LR"([END]
[PROPERTIES_0]
EDIT "До групп" A1 G2
GROUP "Пустая"
EDIT "Исключён" A3
EDIT# "Скрыт" A10
GROUP "<Вид & тип>"
EDIT- "Стандарт" A9
COMBO "Тип" A11 "а|б"
CHECK "Учёт" A12 L1
CHECK "Без описания" A40 L2
[END]
)",
                    "fragment \"Box\"\nrect 0, 0, 200, 100\ndimension 0, 0, 200, 0, 30\n"),
              L"");
    // A field before the first group joins the sizes, while the group without fields, A3 and the
    // field marked EDIT# are left out. The parameter name is cut to 20 characters, giving
    // A_name_of_more_than_. The dimensions check goes in just before the first check of the table,
    // and A40, which has no description, is called Unnamed.
    EXPECT_EQ(Xml(), R"(<properties><group name="Габариты">)"
                     R"(<edit title="Длина, мм." param="Length"/>)"
                     R"(<edit title="Ширина, мм." param="Width" readonly="-1"/>)"
                     R"(<edit title="Высота, мм." param="Height" readonly="-1"/>)"
                     R"(<edit title="До групп" param="Size" menu="2"/>)"
                     R"(</group><group name="&lt;Вид &amp; тип&gt;">)"
                     R"(<edit title="Стандарт" param="A_name_of_more_than_" readonly="-1"/>)"
                     R"(<combo title="Тип" values="а|б" param="Type"/>)"
                     R"(<check title="Размеры" param="Dimensions"/>)"
                     R"(<check title="Учёт" param="Counted"/>)"
                     R"(<check title="Без описания" param="Unnamed"/>)"
                     R"(</group></properties>)");
}

TEST_F(Presentation, WithoutReferencesAllShownSizesAreEditableAndTheDimensionsGetTheirOwnGroup)
{
    ASSERT_EQ(Write(kTable + L"EDIT_2-=\n" + kFolder + Row(L"a"), "fragment \"Box\"\ndimension 0, 0, 200, 0, 30\n"),
              L"");
    // Here EDIT_2-= refers to nothing: it locks the width, and the height stays editable. With no
    // check in the table to stand before, the dimensions check gets a group of its own.
    EXPECT_EQ(Xml(), R"(<properties><group name="Габариты">)"
                     R"(<edit title="Длина, мм." param="Length"/>)"
                     R"(<edit title="Ширина, мм." param="Width" readonly="-1"/>)"
                     R"(<edit title="Высота, мм." param="Height"/>)"
                     R"(</group><group name="Управление отображением">)"
                     R"(<check title="Размеры" param="Dimensions"/>)"
                     R"(</group></properties>)");
}

} // namespace
