// The export that makes an object of ours out of what another library drew, wholly from its arguments.

#include "objmodel/registry/databases.h"
#include "platform/framework/code_page.h"
#include "platform/vardel/iterators.h"
#include "platform/vardel/parameters.h"
#include "sdk/plotix.h"
#include "shell/application/app.h"

namespace {

using Items = std::vector<cHostArrayItem>;

int CountOf(HostRef array)
{
    return array == 0 ? 0 : GetArrayCount(array);
}

/// The first `count` items; nothing when the host does not give all of them.
std::optional<Items> ReadItems(HostRef array, int count)
{
    Items items;
    for (int i = 0; i < count; ++i)
        if (!host::GetItem(array, i, items.emplace_back()))
            return std::nullopt;
    return items;
}

/// Base, fragment and projection from "library|fragment".
bool TakeFragmentPath(ObjectBlob& data, CString path)
{
    if (path.GetLength() > 2 && path.StartsWith(L".."))
        path = path.Mid(2);
    if (path.Find(L':') < 0)
        path = MacroFolders().application + path;
    const int bar = path.Find(L'|');
    if (bar < 0)
        return false;

    data.baseId = db::cDatabases::GetLibraryBaseId(path.Left(bar));
    data.fragment = path.Mid(bar + 1);
    if (const auto projection = db::cProjection::FromFragmentName(data.fragment)) {
        data.projectionType = projection->type;
        data.projectionName = projection->name;
    }
    return !data.baseId.IsEmpty();
}

bool TakeParams(ObjectBlob& data, const CStringA& typeLetters, HostRef valuesArray)
{
    if (CountOf(valuesArray) != typeLetters.GetLength())
        return false;
    const auto items = ReadItems(valuesArray, typeLetters.GetLength());
    if (!items)
        return false;
    for (int i = 0; i < typeLetters.GetLength(); ++i) {
        const CString text = ToWide(host::TextOf((*items)[i].text));
        if (typeLetters[i] == 'S')
            data.params.emplace_back(text);
        else if (typeLetters[i] == 'F')
            data.params.emplace_back(TextWithCommaToDouble(text));
        else
            data.params.emplace_back(TextToInt(text));
    }
    return true;
}

bool TakeHotPoints(ObjectBlob& data, HostRef pointsArray)
{
    // An odd last number has no partner, so it is not read.
    const auto items = ReadItems(pointsArray, CountOf(pointsArray) / 2 * 2);
    for (std::size_t i = 0; items && i + 1 < items->size(); i += 2)
        data.hotPoints.emplace_back().point = {(*items)[i].number, (*items)[i + 1].number};
    return items.has_value();
}

/// Between the first `open` and the first `close`, when they stand in that order.
std::optional<std::wstring_view> BetweenFirst(const CString& text, wchar_t open, wchar_t close)
{
    return text.Find(open) < text.Find(close) ? TextBetween(text, open, close) : std::nullopt;
}

/// From lines such as EDIT_2=P[Width], joined with '|'.
void TakeColumnNames(ObjectBlob& data, const CString& editLines)
{
    for (const CString& line : SplitString(editLines, L"|")) {
        const auto name = BetweenFirst(line, L'[', L']');
        const int size = TextToInt(BetweenFirst(line, L'_', L'=').value_or(L""));
        if (name && size >= 1 && size <= 3)
            data.columnNames[*name] = db::column::kLength + size - 1;
    }
}

CString ValueAfter(std::wstring_view start, const CString& line)
{
    return line.StartsWith(start) ? line.Mid(start.size()) : CString();
}

bool StoreIn(cObject& object, HostRef macro)
{
    object.SetMacroObject(macro);
    return object.StoreWithSpecification();
}

/// Stores the record in the target or, when that is a group, in each of its macro objects as the walk reaches it.
bool StoreInto(cObject& object, HostRef target)
{
    if (host::TypeOf(target, ParameterKind::All) != ObjectType::Group)
        return StoreIn(object, target);

    const auto macros = host::Objects(ObjectType::Macro, target);
    if (!macros)
        return false;
    bool stored = true;
    for (const HostRef macro : macros)
        stored = StoreIn(object, macro) && stored;
    return stored;
}

} // namespace

__declspec(dllexport) int __stdcall plotix_SetVardelObject(int, int, HostRef target, CStringA typeLetters,
                                                           CStringA fragmentPath, HostRef valuesArray,
                                                           HostRef pointsArray, double size5, double size6,
                                                           double size7, double level, CStringA comment1,
                                                           CStringA comment2, CStringA editRefs, int tableNumber,
                                                           bool inSpecification)
{
    return RunExport(0, [&] {
        ObjectBlob data;
        if (!TakeFragmentPath(data, ToWide(fragmentPath)) || !TakeParams(data, typeLetters, valuesArray) ||
            !TakeHotPoints(data, pointsArray))
            return false;
        TakeColumnNames(data, ToWide(editRefs));
        data.tableNumber = tableNumber;
        data.markTemplate1 = ValueAfter(L"COMMENT_FIELD1=", ToWide(comment1));
        data.markTemplate2 = ValueAfter(L"COMMENT_FIELD2=", ToWide(comment2));

        cObject object;
        object.SetData(std::move(data));
        object.SetSizes(size5, size6, size7);
        object.SetLevel(level);
        object.SetInSpecification(inSpecification);
        const bool stored = StoreInto(object, target);
        EndLibraryOperation();
        return stored;
    });
}
