#include "converter/element/folder_index.h"

#include "converter/element/columns.h"
#include "objmodel/text/text_utils.h"
#include "platform/framework/code_page.h"

cFolderIndex::cFolderIndex(conv::db::cFolder& folder) : m_folder(folder)
{
    for (const auto& record : folder.records)
        m_elements[ToLowerAllLetters(record->GetValue(column::kModel).AsText())].push_back(record.get());
    FindTextColumns();
}

std::vector<CString> cFolderIndex::GetElementKeys() const
{
    std::vector<CString> keys;
    for (const auto& [folded, records] : m_elements)
        keys.push_back(records.front()->GetValue(column::kModel).AsText());
    return keys;
}

std::span<conv::db::cRecord* const> cFolderIndex::GetRecords(const CString& key) const
{
    const auto element = m_elements.find(ToLowerAllLetters(key));
    if (element == m_elements.end())
        return {};
    return element->second;
}

bool cFolderIndex::HasText(int column) const
{
    return column >= 0 && column < std::ssize(m_textColumns) && m_textColumns[column];
}

void cFolderIndex::FindTextColumns()
{
    m_textColumns.clear();
    for (const auto& record : m_folder.records) {
        m_textColumns.resize(std::max(m_textColumns.size(), record->values.size()));
        for (int column = 0; column < std::ssize(record->values); ++column) {
            if (record->values[column].IsText() && !IsBlankTextValue(*record, column))
                m_textColumns[column] = true;
        }
    }
}

bool IsBlankTextValue(const conv::db::cRecord& record, int column)
{
    const variant value = record.GetValue(column);
    return value.IsText() && Trim(value.AsText()).empty();
}
