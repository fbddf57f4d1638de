/*
 * Archives the query and drawing records: each Serialize names its fields once, and that order is
 * the byte layout for storing and loading alike, so reordering breaks callers.
 */
#include "sdk/query_records.h"

#include "sdk/transfer.h"

namespace px {

void cEDBGroup::Serialize(CArchive& archive)
{
    cTransfer(archive).Version(1)(path, name, rows, fields);
}

void cEDBTable::Serialize(CArchive& archive)
{
    cTransfer(archive).Version(1)(id, groups);
}

void cEDBInfo::Serialize(CArchive& archive)
{
    cTransfer(archive).Version(1)(tag, basePath, condition, tableId, error, text1, text2, tables);
}

void cUpdateGroup::Serialize(CArchive& archive)
{
    cTransfer(archive).Version(1)(basePath, params);
}

} // namespace px
