#include "objmodel/bases/base_reader.h"

#include "objmodel/text/key_line.h"
#include "objmodel/text/text_utils.h"

namespace db {
namespace {

/// Only bases up to this version have a TREE section.
constexpr double kFirstVersion = 1.0;

/// Keeps the progress window in step with the file, and takes it down on every way out.
class cProgressReport {
public:
    cProgressReport(iReadProgress* progress, const CString& name) : m_progress(progress)
    {
        if (m_progress)
            m_progress->OnReadStarted(name);
    }
    ~cProgressReport()
    {
        if (m_progress)
            m_progress->OnReadFinished();
    }
    cProgressReport(const cProgressReport&) = delete;
    cProgressReport& operator=(const cProgressReport&) = delete;

    void Update(const CTextFile& file)
    {
        if (!m_progress)
            return;
        // The file may have grown since it was opened.
        const bool done = file.GetPosition() >= file.GetLength();
        const int percent = done ? 100 : static_cast<int>(file.GetPosition() * 100 / file.GetLength());
        if (std::exchange(m_percent, percent) != percent)
            m_progress->OnReadProgress(percent);
    }

private:
    iReadProgress* m_progress;
    int m_percent = -1;
};

/// Turns the line's tabs into blanks, and cuts it at the blanks outside double quotes. The quotes stay in the fields.
void SplitFields(std::wstring& line, std::vector<std::wstring_view>& fields)
{
    fields.clear();
    bool quoted = false;
    const wchar_t* start = line.data();
    for (wchar_t& c : line) {
        if (c > L'"')
            continue;
        if (c == L'\t')
            c = L' ';
        quoted ^= c == L'"';
        if (c == L' ' && !quoted) {
            if (&c > start)
                fields.emplace_back(start, &c - start);
            start = &c + 1;
        }
    }
    if (const wchar_t* end = line.data() + line.size(); end > start)
        fields.emplace_back(start, end - start);
}

std::optional<int> GetPropertyKind(std::wstring_view word)
{
    constexpr std::pair<std::wstring_view, int> kKinds[] = {{L"GROUP", cProperty::kGroup},
                                                            {L"EDIT", cProperty::kEdit},
                                                            {L"COMBO", cProperty::kCombo},
                                                            {L"CHECK", cProperty::kCheck}};
    for (const auto& [keyword, kind] : kKinds)
        if (word.starts_with(keyword))
            return kind;
    return std::nullopt;
}

void ReadPropertyToken(cProperty& property, std::wstring_view token)
{
    if (token.starts_with(L'A'))
        property.index = TextToInt(token.substr(1));
    else if (token.starts_with(L"P[") && token.ends_with(L']'))
        property.reference = token.substr(2, token.size() - 3);
    else if (token.starts_with(L'G'))
        property.menu = TextToInt(token.substr(1));
    else if (token.starts_with(L'L'))
        property.valueList = token.substr(1);
    else if (token.starts_with(L'"') && token.ends_with(L'"'))
        property.valueList = token.substr(1, token.size() - 2);
}

void ReadProperty(cTable& table, std::wstring_view text)
{
    std::wstring line(text);
    std::vector<std::wstring_view> fields;
    SplitFields(line, fields);

    const std::wstring_view word = std::wstring_view(line).substr(0, line.find(L' '));
    const auto kind = GetPropertyKind(word);
    const auto caption = TextBetween(line, L'"', L'"');
    if (word.size() == line.size() || !kind || !caption)
        return;

    // The kind's word and the caption are tokens like any other; a field of one character joins the next.
    cProperty property;
    std::wstring token;
    for (const std::wstring_view field : fields)
        if (token.append(field).size() >= 2)
            ReadPropertyToken(property, std::exchange(token, {}));
    table.AddProperty(*kind, *caption, property.valueList, property.index, property.menu, property.reference,
                      /*enabled=*/!word.ends_with(L'-'), /*shown=*/!word.ends_with(L'#'));
}

void ReadSizeField(cSizeField& field, const cKeyLine& line)
{
    field.visible = !line.name.ends_with(L'-');
    if (const auto reference = TextBetween(line.value, L'[', L']'); reference && line.value.starts_with(L'P'))
        field.reference = *reference;
    if (const auto caption = TextBetween(line.value, L'"', L'"'))
        field.caption = *caption;
}

} // namespace

void cBaseReader::Read(cBaseLines& lines, iReadProgress* progress)
{
    cProgressReport report(progress, m_base.GetPath().GetName());
    while (const auto line = lines.NextWithComments()) {
        report.Update(lines.GetFile());
        if (!line->inComment)
            ReadLine(line->text);
        else if (m_table)
            m_table->AddAttributeDescription(line->text);
    }
    report.Update(lines.GetFile());

    for (const auto& table : m_base.tables) {
        table->BuildColumnMap();
        table->ApplyTree(m_treeRows);
    }
}

void cBaseReader::ReadLine(std::wstring_view text)
{
    if (m_section == Section::Specification)
        m_specificationLines.emplace_back(text);
    if (text == kSectionEnd) {
        m_section = Section::None;
        m_table = nullptr;
        return;
    }

    switch (m_section) {
    case Section::None:
        return ReadTopLevelLine(text);
    case Section::Tree:
        return m_treeRows.Add(text);
    case Section::Data:
        if (!ReadDataKey(cKeyLine(text)))
            ReadRow(text);
        return;
    case Section::Properties:
        return ReadProperty(*m_table, text);
    case Section::Specification:
        return;
    case Section::Alias:
        return m_base.aliases->AddLine(text);
    case Section::Custom:
        return ReadCustomLine(cKeyLine(text));
    }
}

void cBaseReader::ReadTopLevelLine(std::wstring_view text)
{
    const cKeyLine line(text);
    if (line.IsKey() && line.name == L"VERSION")
        m_base.version = std::max(TextToDouble(line.value), kFirstVersion);
    else if (line.IsSection() && line.name != L"END")
        m_section = BeginSection(line);

    if (m_section == Section::Specification)
        m_specificationLines.emplace_back(text);
}

cBaseReader::Section cBaseReader::BeginSection(const cKeyLine& header)
{
    const int number = TextToInt(header.value);
    if (header.name == L"TREE")
        return m_base.version <= kFirstVersion ? Section::Tree : Section::None;
    if (header.name == L"DATA" && number >= 0) {
        m_table = m_base.GetOrAddTable(number);
        m_folder = nullptr;
        m_groupKey.Empty();
        m_fieldCount = 0;
        return Section::Data;
    }
    if (header.name == L"PROPERTIES" && (m_table = m_base.FindTable(number)))
        return Section::Properties;
    if (header.name == L"SPECIFICATION")
        return Section::Specification;
    if (header.name == L"ALIAS") {
        m_base.aliases = std::make_unique<cAliasSet>();
        return Section::Alias;
    }
    m_base.customSections.push_back({header.name, {}});
    return Section::Custom;
}

void cBaseReader::ReadCustomLine(const cKeyLine& line)
{
    if (!line.IsKey())
        return;
    m_base.customSections.back().values[line.name] = ParseLiteral(line.value);
    if (line.name == L"BASE_ID")
        m_base.id = line.value;
    else if (line.name == L"BASE_NAME")
        m_base.name = line.value;
    else if (line.name == L"BASE_TYPE")
        m_base.type = line.value;
}

bool cBaseReader::ReadDataKey(const cKeyLine& line)
{
    if (!line.IsKey())
        return false;
    const auto& [kind, key, value] = line;
    if (key.starts_with(L"EDIT_1"))
        ReadSizeField(m_table->sizes[0], line);
    else if (key.starts_with(L"EDIT_2"))
        ReadSizeField(m_table->sizes[1], line);
    else if (key.starts_with(L"EDIT_3"))
        ReadSizeField(m_table->sizes[2], line);
    else if (key == L"CONTROL_PARAM" && value.size() >= 2 && TextToInt(value.substr(1)) >= 0)
        m_table->controlParam = TextToInt(value.substr(1));
    else if (key == L"TYPES")
        m_table->types = value;
    else if (key == L"FOLDER" && !value.empty())
        AddFolder(value);
    else if (key == L"PROJECTION" && !value.empty())
        AddProjection(value);
    else if (key == L"COMMENT_FIELD1")
        m_table->commentField1 = value;
    else if (key == L"COMMENT_FIELD2")
        m_table->commentField2 = value;
    else
        return false;
    return true;
}

void cBaseReader::AddFolder(const CString& fullName)
{
    const int bar = fullName.ReverseFind(L'|');
    m_folder = m_table->AddFolder();
    m_folder->path = fullName.Left(bar);
    m_folder->name = fullName.Mid(bar + 1);
}

void cBaseReader::AddProjection(const CString& text)
{
    const int first = text.Find(L'|');
    const int second = text.Find(L'|', first + 1);
    if (m_folder && second >= 0)
        m_folder->projections.push_back(
            {TextToInt(text), text.Mid(first + 1, second - first - 1), text.Mid(second + 1)});
}

void cBaseReader::ReadRow(std::wstring_view text)
{
    std::vector<std::wstring_view>& fields = m_row->fields;
    SplitFields(m_row->text.assign(text), fields);
    if (std::ssize(fields) < column::kMinCount || (m_fieldCount != 0 && fields.size() != m_fieldCount))
        return;
    m_fieldCount = fields.size();

    // A column often repeats from row to row, and then the rows share its text.
    const cRow& above = *m_rowAbove;
    ParamList values;
    values.reserve(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i < above.fields.size() && above.fields[i] == fields[i])
            values.push_back(above.record->values[i]);
        else
            values.push_back(ParseLiteral(fields[i]));
    }

    if (cFolder* folder = GetFolderOfRow(values.front())) {
        m_row->record = folder->AddRecord();
        m_row->record->values = std::move(values);
        std::swap(m_row, m_rowAbove);
    }
}

cFolder* cBaseReader::GetFolderOfRow(const variant& firstValue)
{
    if (m_treeRows.IsEmpty())
        return m_folder;
    if (const CString key = firstValue.AsText(); !m_folder || key != m_groupKey) {
        m_folder = m_table->AddFolder();
        m_groupKey = key;
    }
    return m_folder;
}

} // namespace db
