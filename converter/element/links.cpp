/*
 * Turns the link text held in a record into a full path beside the base file, and can check that
 * the file is there. PlaceOf supplies the column, subfolder and log name of the link's kind;
 * ResolveLinkPath joins them with the link, and FindLinkedFile tests the result on disk.
 */
#include "converter/element/links.h"

#include "converter/element/columns.h"
#include "converter/services/folders.h"
#include "converter/services/log.h"
#include "objmodel/text/text_utils.h"

namespace {

struct LinkPlace {
    int column;
    const wchar_t* subfolder;
    const wchar_t* nameInLog;
};

LinkPlace PlaceOf(LinkKind kind)
{
    // In the order of LinkKind.
    constexpr LinkPlace kPlaces[] = {
        {column::kModel, L"Vpm\\", L"vpm"}, {column::kImage, L"Jpg\\", L"jpg"}, {column::kDocument, L"Pdf\\", L"pdf"}};
    return kPlaces[static_cast<int>(kind)];
}

} // namespace

CString ResolveLinkPath(const conv::db::cRecord& record, LinkKind kind, CString* link)
{
    constexpr std::wstring_view kUp = L"..\\";

    const LinkPlace place = PlaceOf(kind);
    CString rest = Trim(record.GetValue(place.column).AsText());
    // Set before the checks below, so the caller gets the link's text even when the path comes
    // back empty.
    if (link)
        *link = rest;
    if (rest.IsEmpty())
        return {};

    const conv::db::cFolder& folder = *record.owner;
    CString start = folder.owner->owner->path.GetFolderPath() + place.subfolder;
    for (; rest.StartsWith(kUp); rest = rest.Mid(kUp.size())) {
        const int parentEnd = start.Left(start.GetLength() - 1).ReverseFind(L'\\');
        if (parentEnd < 0) {
            Log(L"Ошибка обработки относительных путей у элемента: " + folder.name);
            return {};
        }
        start = start.Left(parentEnd + 1);
    }
    return start + rest;
}

CString FindLinkedFile(const conv::db::cRecord& record, LinkKind kind)
{
    const CString path = ResolveLinkPath(record, kind);
    if (path.IsEmpty() || PathExists(path))
        return path;
    Log(path + L" : " + PlaceOf(kind).nameInLog + L" - ссылка есть, но файл не существует");
    return {};
}
