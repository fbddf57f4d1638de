#include "converter/element/attribute_description.h"

#include "converter/services/log.h"
#include "platform/framework/format.h"

namespace {

constexpr int kMaxNameLength = 128;
constexpr int kMaxParamLength = 20;

CString GetDescriptionText(const conv::db::cTable& table, int column)
{
    const auto found = table.descriptions.find(column);
    return found != table.descriptions.end() ? found->second : CString();
}

} // namespace

cAttributeDescription ReadAttributeDescription(const conv::db::cTable& table, int column)
{
    const CString text = GetDescriptionText(table, column);
    if (text.IsEmpty()) {
        Log(Format(L"Старый формат базы: отсутствует описание атрибута %d", column));
        return {};
    }
    const int first = text.Find(L'|');
    if (first < 0) {
        Log(Format(L"Старый формат базы: отсутствует разделитель | в описании атрибута %d", column));
        return {};
    }
    const int second = text.Find(L'|', first + 1);
    const int nameEnd = second >= 0 ? second : text.GetLength();
    CString name = text.Mid(first + 1, nameEnd - first - 1);
    if (name.GetLength() > kMaxNameLength) {
        Log(L"Имя атрибута больше 128 символов: " + name);
        name = name.Left(kMaxNameLength);
    }
    return {.caption = text.Left(first), .name = name, .formula = text.Mid(nameEnd + 1)};
}

CString GetPropertyParamName(const conv::db::cTable& table, int column)
{
    const CString text = GetDescriptionText(table, column);
    const int bar = text.ReverseFind(L'|');
    return bar >= 0 ? text.Mid(bar + 1, kMaxParamLength) : cAttributeDescription().name;
}
