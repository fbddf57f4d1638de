/*
 * Each record lists its fields once, in wire order, for storing and loading alike; derived records
 * append theirs after the base's, so reordering a list breaks existing blocks.
 */
#include "sdk/create_records.h"

#include "sdk/transfer.h"

namespace px {

void cSpecRow::Serialize(CArchive& archive)
{
    cTransfer{archive}(number, firstPart, secondPart, columns);
}

void cSection::Serialize(CArchive& archive)
{
    cTransfer{archive}(name, values);
}

void cCreate::Serialize(CArchive& archive)
{
    // Clear is virtual, so loading a cCreate3 also empties layerSwitches before anything is read.
    if (archive.IsLoading())
        Clear();
    cTransfer(archive).Version(3)(basePaths, selectedPath, disableFlags, fragmentPath, paramValues, namedValues,
                                  specRows, sections);
}

void cCreate::Clear()
{
    *this = cCreate();
}

void cCreate2::Serialize(CArchive& archive)
{
    cCreate::Serialize(archive);
    // A record loaded as version 2 is stored as 3, so aliasTexts follows it.
    if (archive.IsStoring())
        streamVersion = kStreamVersion;
    cTransfer{archive}(streamVersion, layerSwitches);
}

void cCreate2::Clear()
{
    cCreate::Clear();
    layerSwitches.clear();
}

void cCreate3::Serialize(CArchive& archive)
{
    constexpr int kFirstVersionWithAliases = 3;
    cCreate2::Serialize(archive);
    if (streamVersion >= kFirstVersionWithAliases)
        cTransfer{archive}(aliasTexts);
    else
        aliasTexts.clear();
}

} // namespace px
