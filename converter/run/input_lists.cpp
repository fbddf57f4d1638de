#include "converter/run/input_lists.h"

#include "converter/services/folders.h"
#include "objmodel/values/literals.h"
#include "platform/framework/text_file.h"

namespace {

constexpr std::size_t kMaxLineLength = 259;

/// Stops at a line that is too long: its pieces would pass for entries.
std::vector<CString> ReadListLines(const CString& name)
{
    std::vector<CString> lines;
    CTextFile file;
    if (!file.Open(GetProductFolder() + L'\\' + name))
        return lines;
    for (auto line = file.ReadLine(); line && line->size() <= kMaxLineLength; line = file.ReadLine())
        lines.emplace_back(*line);
    return lines;
}

} // namespace

std::set<CString> ReadBaseListFile(const CString& name)
{
    const std::vector<CString> lines = ReadListLines(name);
    return {lines.begin(), lines.end()};
}

ElevationList ReadElevationListFile()
{
    ElevationList list;
    for (CString rest : ReadListLines(L"DatasWithoutElevation.txt")) {
        std::vector<int>& tables = list[SplitAtBar(rest)];
        tables.clear();
        while (!rest.IsEmpty())
            tables.push_back(variant(ParseListNumber(SplitAtBar(rest))).AsInt());
    }
    return list;
}

bool HasElevation(const ElevationList& list, const CString& baseId, int table)
{
    const auto entry = list.find(baseId);
    if (entry == list.end())
        return true;
    const std::vector<int>& tables = entry->second;
    return !tables.empty() && std::ranges::find(tables, table) == tables.end();
}

CString SplitAtBar(CString& text)
{
    const int bar = text.Find(L'|');
    const int end = bar >= 0 ? bar : text.GetLength();
    const CString part = text.Left(end);
    text = text.Mid(end + 1);
    return part;
}

double ParseListNumber(std::wstring_view text)
{
    const bool negative = text.starts_with(L'-');
    if (negative || text.starts_with(L'+'))
        text.remove_prefix(1);

    double digits = 0.0;
    double divisor = 1.0;
    bool fractional = false;
    for (const wchar_t character : text) {
        if (IsDigit(character)) {
            digits = digits * 10 + (character - L'0');
            divisor *= fractional ? 10 : 1;
        } else if ((character == L'.' || character == L',') && !fractional) {
            fractional = true;
        } else {
            break;
        }
    }
    return (negative && digits != 0.0 ? -digits : digits) / divisor;
}
