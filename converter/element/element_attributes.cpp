#include "converter/element/columns.h"
#include "converter/element/element_writer.h"
#include "converter/services/errors.h"
#include "converter/services/log.h"

namespace {

/// In metres. Stairs begin below the finished floor.
double GetDefaultElevation(const CString& libraryPath)
{
    return libraryPath.Find(L"Лестницы.vgl", 1) >= 0 ? -0.2 : 0.0;
}

} // namespace

void CElementWriter::WriteAttributes() const
{
    const int columns = static_cast<int>(GetFirstElementRecord().values.size());
    for (int column = 0; column < columns; ++column) {
        if (!IsExcludedColumn(column))
            WriteColumnAttribute(column);
    }

    int nextIndex = columns;
    WriteAliasAttributes(nextIndex);
    if (NeedsDimensionsSwitch()) {
        AddValueAttribute(
            {nextIndex++, cDimensionLayer::kAttribute, cDimensionLayer::kCaption, cDimensionLayer::kBinding},
            AttributeValue(0));
    }
    WriteMarkAttribute(nextIndex, L"MARK_UP", m_table.commentField1);
    WriteMarkAttribute(nextIndex, L"MARK_DOWN", m_table.commentField2);
    if (m_context.flags.withElevation) {
        AddValueAttribute({nextIndex, L"elevation", L"Высотная отметка"},
                          AttributeValue(GetDefaultElevation(m_context.libraryPath)));
    }
}

void CElementWriter::WriteColumnAttribute(int column) const
{
    const cAttributeDescription description = ReadAttributeDescription(m_table, column);
    const Attribute attribute{column, description.name, description.caption, GetAttributeBinding(column)};
    const conv::db::cRecord& first = GetFirstElementRecord();
    if (!description.formula.IsEmpty())
        AddFormulaAttribute(attribute, description.formula);
    else if (IsCommonColumn(column) && !IsBlankTextValue(first, column))
        AddValueAttribute(attribute, MakeAttributeValue(column, first));
    else
        AddAttribute(attribute, GetAttributeType(column));
}

void CElementWriter::WriteAliasAttributes(int& nextIndex) const
{
    const auto* aliases = m_base.aliases ? m_base.aliases->FindTable(m_table.number) : nullptr;
    if (!aliases)
        return;
    for (const auto& [key, formula] : *aliases) {
        const int bar = key.Find(L'|');
        const CString name = bar > 0 ? key.Left(bar) : key;
        const CString caption = bar > 0 ? key.Mid(bar + 1) : key;
        AddFormulaAttribute({nextIndex++, name, caption}, formula.source);
    }
}

void CElementWriter::WriteMarkAttribute(int& nextIndex, const CString& name, const CString& listFormula) const
{
    if (!listFormula.IsEmpty())
        AddAttribute({nextIndex++, name, L"Марка заводская"}, kFormulaText, ConvertListFormula(listFormula, *this));
}

void CElementWriter::WriteSizeValues(int sizeId, const conv::db::cRecord& record) const
{
    std::vector<SizeAttributeValue> values;
    values.reserve(record.values.size());
    for (int column = 0; column < std::ssize(record.values); ++column) {
        if (!IsExcludedColumn(column) && !HasFormula(column) && !IsCommonColumn(column) &&
            !IsBlankTextValue(record, column))
            values.emplace_back(column, MakeAttributeValue(column, record));
    }
    CheckDb(m_editor.SetSizeValues(sizeId, values.data(), static_cast<int>(values.size())));
}

void CElementWriter::AddAttribute(const Attribute& attribute, int type, const CString& formula) const
{
    CheckDb(m_editor.AddAttribute(m_objectId, attribute.index, GetOldNumber(attribute.name), type,
                                  attribute.name.GetString(), attribute.caption.GetString(), L"",
                                  attribute.binding.GetString(), formula.GetString()));
}

void CElementWriter::AddFormulaAttribute(const Attribute& attribute, const CString& sourceFormula) const
{
    const cConvertedFormula formula = ConvertFormula(sourceFormula, *this, Log);
    AddAttribute(attribute, formula.kind, formula.text);
}

void CElementWriter::AddValueAttribute(const Attribute& attribute, const AttributeValue& value) const
{
    CheckDb(m_editor.AddAttributeWithValue(m_objectId, attribute.index, GetOldNumber(attribute.name), value.type,
                                           attribute.name.GetString(), attribute.caption.GetString(), L"",
                                           attribute.binding.GetString(), L"", &value));
}

int CElementWriter::GetOldNumber(const CString& name) const
{
    const auto found = m_oldNumbers.find(name);
    return found != m_oldNumbers.end() ? found->second : 0;
}
