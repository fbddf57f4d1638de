#include "converter/element/columns.h"
#include "converter/element/element_writer.h"
#include "converter/element/names.h"
#include "converter/services/errors.h"
#include "platform/framework/code_page.h"

using conv::db::cProperty;

static_assert(IAttributeInfoContainer::kTextType == kAttributeText);

namespace {

/// For a column of numbers or blanks, whose values do not tell.
AttributeType GuessTypeFromDescription(const cAttributeDescription& description)
{
    const CString name = ToLowerAllLetters(description.name);
    const CString caption = ToLowerAllLetters(description.caption);
    const bool isCount = caption.Find(L"кол.") >= 0 || caption.Find(L"колич") >= 0 || caption.Find(L"кол-") >= 0;
    if (name.StartsWith(L"code") || caption.StartsWith(L"код") || isCount)
        return kAttributeInteger;
    if (caption.StartsWith(L"текст") || name == L"mark")
        return kAttributeText;
    return kAttributeReal;
}

} // namespace

bool CElementWriter::HasFormula(int column) const
{
    return !ReadAttributeDescription(m_table, column).formula.IsEmpty();
}

int CElementWriter::GetAttributeType(int column) const
{
    if (m_utilnet)
        return GetTypeFromTypesLetter(column);
    if (m_index.HasText(column))
        return kAttributeText;
    const bool isSwitch = std::ranges::any_of(m_table.properties, [column](const cProperty& property) {
        return property.kind == cProperty::kCheck && property.index == column;
    });
    return isSwitch ? kAttributeInteger : GuessTypeFromDescription(ReadAttributeDescription(m_table, column));
}

int CElementWriter::GetTypeFromTypesLetter(int column) const
{
    if (m_folder.records.empty() || m_table.types.GetLength() != std::ssize(m_folder.records.front()->values))
        ThrowDAException(L"Кличество колонок в TYPES не совпадает с реальным");
    switch (m_table.types[column]) {
    case L'S':
        return kAttributeText;
    case L'I':
        return kAttributeInteger;
    case L'F':
        return kAttributeReal;
    default:
        ThrowDAException(L"Ошибка определения типа атрибута № %d. Ошибка в TYPES=...", column);
    }
}

AttributeValue CElementWriter::MakeAttributeValue(int column, const conv::db::cRecord& record) const
{
    const variant value = record.GetValue(column);
    switch (GetAttributeType(column)) {
    case kAttributeInteger:
        return AttributeValue(value.AsInt());
    case kAttributeReal:
        return AttributeValue(value.AsDouble());
    default:
        const CString text = column == column::kDescription ? CapitalizeFirstLetter(value.AsText()) : value.AsText();
        return AttributeValue(std::wstring(text));
    }
}

std::optional<CString> CElementWriter::GetColumnValueText(int column) const
{
    const conv::db::cRecord& record = GetFirstElementRecord();
    if (!IsIndexInRange(column, record.values) || IsExcludedColumn(column) || HasFormula(column))
        return std::nullopt;
    return MakeAttributeValue(column, record).ToText();
}

CString CElementWriter::GetAttributeBinding(int column) const
{
    if (column >= column::kLength && column <= column::kHeight)
        return m_table.sizes[column - column::kLength].reference;
    for (const cProperty& property : m_table.properties) {
        if (property.index != column)
            continue;
        if (conv::db::IsBoundField(property))
            return property.reference;
        if (conv::db::IsDimensionsCheck(property))
            return cDimensionLayer::kBinding;
        if (property.kind == cProperty::kCheck)
            return L"LAYER" + property.valueList;
    }
    return {};
}

void CElementWriter::CollectCommonColumns()
{
    m_commonColumns.clear();
    for (int column = 0; column < std::ssize(GetFirstElementRecord().values); ++column)
        AddIfCommonColumn(column);
}

void CElementWriter::AddIfCommonColumn(int column)
{
    if (IsExcludedColumn(column) || HasFormula(column))
        return;
    const variant first = GetFirstElementRecord().GetValue(column);
    if (std::ranges::all_of(m_records, [&](const auto* record) { return record->GetValue(column) == first; }))
        m_commonColumns.push_back(column);
}

bool CElementWriter::IsCommonColumn(int column) const
{
    return std::ranges::binary_search(m_commonColumns, column);
}
