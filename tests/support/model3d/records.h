/// Placed objects for the 3D tests and benchmark, put into the sheet without the object dialog.
#pragma once

#include "objmodel/record/object_blob.h"
#include "standin/host/steering.h"

/// The record of an object of a sample base, with the columns L, B and H named: 900 by 120 by 2100.
ObjectBlob SampleRecord(const wchar_t* baseId, const wchar_t* model, const wchar_t* typeText);

inline ObjectBlob DoorRecord()
{
    return SampleRecord(L"doors", L"door.vpm", L"Дверь");
}

inline ObjectBlob WallRecord()
{
    return SampleRecord(L"walls", L"wall.vpm", L"Стена");
}

inline ObjectBlob Mirrored(ObjectBlob record)
{
    record.mirrored = true;
    return record;
}

standin::LibraryData StoredForm(const ObjectBlob& record);

/// Adds a macro object with this record to the current sheet.
HostRef AddRecord(const ObjectBlob& record, standin::Point at = {}, double angle = 0);
