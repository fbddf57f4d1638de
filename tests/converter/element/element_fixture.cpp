#include "tests/converter/element/element_fixture.h"

#include "converter/bases/databases.h"
#include "converter/services/errors.h"
#include "converter/services/folders.h"
#include "objmodel/text/text_utils.h"
#include "standin/host/steering.h"

const CString ElementTest::kTable = LR"([DATA_0]
/*
1 - Размер|Size
5 - Длина|Length
6 - Ширина|Width
7 - Высота|Height
8 - Имя|Name
9 - Стандарт|Standard
10 - Позиция|Mark
11 - Тип|Type
12 - Код учёта|Counted
*/
)";

const CString ElementTest::kFolder = L"FOLDER=ящик\nPROJECTION=0|#1|Box\n";

CString ElementTest::Row(const CString& designation, const CString& model, const CString& image)
{
    return Format(L"\"%s\" 1 \"%s\" \"%s\" \"\" 900 50 70 имя ГОСТ \"\" тип 1\n", designation, model, image);
}

void ElementTest::SetUp()
{
    ResetRootFolder();
    m_sheet = standin::CurrentDocument();
    standin::AddLine({0, 0}, {10, 10});
}

void ElementTest::TearDown()
{
    EXPECT_THAT(standin::LeftOpen(), testing::IsEmpty());
    EXPECT_EQ(standin::LiveArrays(), 0);
    EXPECT_EQ(standin::CurrentDocument(), m_sheet);
    EXPECT_EQ(standin::Figures(m_sheet).size(), 1u);
}

CString ElementTest::Write(std::wstring_view sections, std::string_view fragments)
{
    m_editor = {};
    db::Specs().DeleteAll();
    AddBase(L"Test", sections, fragments, m_owner);
    m_base = conv::db::Databases().LoadBase(InStage(L"libs\\Test\\Test.edb"), nullptr);
    const cWriterContext context = Context();
    return ErrorOf([&] {
        for (const auto& folder : m_base->tables.front()->folders) {
            cFolderIndex index(*folder);
            for (const CString& key : index.GetElementKeys())
                CElementWriter(context, index, key, m_oldNumbers).Write();
        }
    });
}

cWriterContext ElementTest::Context()
{
    return {m_editor, m_host, kWorkFolder, InStage(L"libs\\Test\\Test.vgl"), conv::db::FindBaseSpec(*m_base), m_flags};
}

CString ElementTest::ErrorOf(const std::function<void()>& work)
{
    try {
        work();
        return {};
    } catch (...) {
        return TakeErrorMessage();
    }
}

Lines ElementTest::Texts(std::string_view operation) const
{
    Lines lines;
    for (const auto& call : m_editor.Calls(operation))
        JoinStrings(lines.emplace_back(), call.texts, L";");
    return lines;
}

Lines ElementTest::Attributes() const
{
    Lines lines;
    for (const auto& [operation, n, t, values] : m_editor.Calls("AddAttribute")) {
        lines.push_back(Format(L"%d;%s;%s;%d;%s;%s", n[1], t[0], t[1], n[3], t[3], t[4]));
        if (!values.empty())
            lines.back() += L"=" + values[0].value.ToText();
    }
    return lines;
}

Lines ElementTest::SizeValues() const
{
    Lines lines;
    for (const auto& call : m_editor.Calls("SetSizeValues")) {
        Lines values;
        for (const SizeAttributeValue& entry : call.values)
            values.push_back(Format(L"%d=%s", entry.index, entry.value.ToText()));
        JoinStrings(lines.emplace_back(), values, L";");
    }
    return lines;
}

Lines ElementTest::ReceivedArguments()
{
    Lines lines;
    for (const standin::ReceivedArgument& argument : standin::TakeReceivedArguments()) {
        const std::wstring call(argument.call.begin(), argument.call.end());
        switch (argument.type) {
        case VT_I2:
        case VT_I4:
        case VT_BOOL: {
            const wchar_t* type = argument.type == VT_I2 ? L"VT_I2" : argument.type == VT_I4 ? L"VT_I4" : L"VT_BOOL";
            lines.push_back(Format(L"%s %s %d", call, type, argument.value));
            break;
        }
        case VT_R8:
            lines.push_back(Format(L"%s VT_R8 %.6g", call, argument.real));
            break;
        case VT_BSTR:
            lines.push_back(Format(L"%s VT_BSTR %s", call, argument.text));
            break;
        default:
            lines.push_back(Format(L"%s type %d", call, argument.type));
        }
    }
    return lines;
}
