#include "tests/support/model3d/records.h"

#include "objmodel/bases/columns.h"
#include "platform/framework/archive.h"

ObjectBlob SampleRecord(const wchar_t* baseId, const wchar_t* model, const wchar_t* typeText)
{
    using namespace db::column;

    ObjectBlob record;
    record.baseId = baseId;
    record.params.resize(kMinCount);
    record.params[kModel] = model;
    record.params[kLength] = 900.0;
    record.params[kWidth] = 120;
    record.params[kHeight] = 2100.0;
    record.params[kTypeText] = typeText;
    record.columnNames = {{L"L", kLength}, {L"B", kWidth}, {L"H", kHeight}};
    return record;
}

standin::LibraryData StoredForm(const ObjectBlob& record)
{
    CArchive archive;
    WriteObjectBlob(archive, record);
    return {.file = kOwnerFile, .name = kOwnerName, .bytes = archive.GetBytes()};
}

HostRef AddRecord(const ObjectBlob& record, standin::Point at, double angle)
{
    return standin::AddMacro(StoredForm(record), {.origin = at, .angle = angle});
}
