/*
 * Writes the flat and archive replies, whose readers rely on counts and order alone.
 */
#include "sdk/replies.h"

namespace px {

// The count goes in first and is not corrected later, so the caller must add exactly that many
// rows.
cFlatRows::cFlatRows(std::size_t rowCount)
{
    Append(static_cast<std::int32_t>(rowCount));
}

void cFlatRows::AddRow(int table, const ParamList& values)
{
    Append(cFlatRowHead{table, static_cast<std::int32_t>(values.size())});
    for (const variant& value : values)
        Append(value);
}

void cFlatRows::Append(const variant& value)
{
    if (value.IsInt()) {
        Append(cFlatInteger{.value = value.AsInt()});
    } else if (value.IsDouble()) {
        Append(cFlatDouble{.value = value.AsDouble()});
    } else {
        const CString text = value.AsText();
        // The count includes the closing 0: "AB" gives 3, and the loop runs up to and including
        // GetLength() to write it.
        Append(cFlatTextHead{.unitCount = text.GetLength() + 1});
        for (int i = 0; i <= text.GetLength(); ++i)
            Append(static_cast<std::uint16_t>(text[i]));
    }
}

void WriteRowTexts(CArchive& reply, int folder, int row, const std::vector<CString>& texts)
{
    reply << folder << row;
    for (const CString& text : texts)
        reply << text;
}

void WriteParamTexts(CArchive& reply, const std::vector<CString>& texts, double level)
{
    for (const CString& text : texts)
        reply << text;
    reply << level;
}

} // namespace px
