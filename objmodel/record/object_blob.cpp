#include "objmodel/record/object_blob.h"

namespace {

constexpr std::int32_t kVersion = 4;
constexpr std::int32_t kFirstVersionWithMirroring = 4;
/// Of the library's earlier version, the first of which has no base type.
constexpr double kFirstEarlierVersion = 2.0;
constexpr double kLastEarlierVersion = 100.0;

// The fewest bytes that an item of each list can take, by which a count is checked before anything is allocated.
constexpr std::size_t kLayerSwitchSize = 8;
constexpr std::size_t kMinColumnNameSize = 5;
constexpr std::size_t kMinHotPointSize = 33;

/// From the base id to the second mark template, which every version stores alike.
void ReadCommonFields(CArchive& archive, ObjectBlob& blob)
{
    archive >> blob.baseId >> blob.tableNumber >> blob.projectionType >> blob.projectionName >> blob.fragment;

    blob.params.assign(archive.ReadCount(kMinStoredVariantSize), variant());
    for (variant& param : blob.params)
        archive >> param;

    blob.layerSwitches.resize(archive.ReadCount(kLayerSwitchSize));
    for (LayerSwitch& layerSwitch : blob.layerSwitches)
        archive >> layerSwitch.paramIndex >> layerSwitch.layer;

    blob.columnNames.clear();
    for (std::size_t left = archive.ReadCount(kMinColumnNameSize); left > 0; --left) {
        const auto name = archive.Read<CString>();
        archive >> blob.columnNames[name];
    }

    blob.hotPoints.resize(archive.ReadCount(kMinHotPointSize));
    for (cHotPoint& hotPoint : blob.hotPoints)
        archive >> hotPoint;

    archive >> blob.baseHotPoint >> blob.level >> blob.markTemplate1 >> blob.markTemplate2;
}

} // namespace

void WriteObjectBlob(CArchive& archive, const ObjectBlob& blob)
{
    archive << kVersion << blob.reserved;
    archive << blob.baseId << blob.tableNumber << blob.projectionType << blob.projectionName << blob.fragment;

    archive.WriteCount(blob.params.size());
    for (const variant& param : blob.params)
        archive << param;

    archive.WriteCount(blob.layerSwitches.size());
    for (const LayerSwitch& layerSwitch : blob.layerSwitches)
        archive << layerSwitch.paramIndex << layerSwitch.layer;

    archive.WriteCount(blob.columnNames.size());
    for (const auto& [name, index] : blob.columnNames)
        archive << name << index;

    archive.WriteCount(blob.hotPoints.size());
    for (const cHotPoint& hotPoint : blob.hotPoints)
        archive << hotPoint;

    archive << blob.baseHotPoint << blob.level << blob.markTemplate1 << blob.markTemplate2;
    archive << blob.baseType << blob.mirrored;
}

bool ReadObjectBlob(CArchive& archive, ObjectBlob& blob)
{
    const auto version = archive.Read<std::int32_t>();
    if (version > kVersion)
        return false;
    archive >> blob.reserved;
    ReadCommonFields(archive, blob);
    archive >> blob.baseType;
    if (version >= kFirstVersionWithMirroring)
        archive >> blob.mirrored;
    return true;
}

bool ReadEarlierObjectBlob(CArchive& archive, ObjectBlob& blob)
{
    const auto version = archive.Read<double>();
    if (!(version >= kFirstEarlierVersion && version <= kLastEarlierVersion))
        return false;
    ReadCommonFields(archive, blob);
    if (version > kFirstEarlierVersion)
        archive >> blob.baseType;
    return true;
}
