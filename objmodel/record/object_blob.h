#pragma once

#include "objmodel/bases/projection.h"
#include "objmodel/record/hot_point.h"
#include "objmodel/values/variant.h"

#include <map>

/// The library under whose names the host keeps our records.
inline constexpr wchar_t kOwnerName[] = L"plotix_old";
inline constexpr wchar_t kOwnerFile[] = L"plotix_old.vlx";

/// Column name to parameter index.
using ParamNameMap = std::map<CString, int>;

/// What is drawn on the layer shows only while the parameter is not zero.
struct LayerSwitch {
    std::int32_t paramIndex = 0;
    std::uint32_t layer = 0;
};

/// The data record of a placed object: all that the host keeps for us with a macro object, and saves in a drawing.
struct ObjectBlob {
    /// Only carried along.
    std::uint32_t reserved = 0;
    /// BASE_ID of the object's base; empty for none.
    CString baseId;
    /// The n of the base's DATA_n section.
    std::int32_t tableNumber = 0;
    std::int32_t projectionType = db::cProjection::kScaled;
    CString projectionName = db::cProjection::kTop;
    /// The projection's fragment in the base's fragment library.
    CString fragment;
    ParamList params;
    std::vector<LayerSwitch> layerSwitches;
    /// Empty for an object of a base without named columns, which is scaled to its sizes instead of drawn with them.
    ParamNameMap columnNames;
    std::vector<cHotPoint> hotPoints;
    /// The hot point that is the insertion point; with -1 the drawing's origin is.
    std::int32_t baseHotPoint = -1;
    /// The elevation, in metres.
    double level = 0.0;
    CString markTemplate1;
    CString markTemplate2;
    CString baseType;
    bool mirrored = false;
};

/// Writes the current version.
void WriteObjectBlob(CArchive& archive, const ObjectBlob& blob);

/// False, with nothing read but the version, for a record of a later version. A record too old to have the mirrored
/// flag leaves it as it is. Throws CArchiveException for a damaged record, and `blob` is then of no use.
bool ReadObjectBlob(CArchive& archive, ObjectBlob& blob);

/// The record of the library's earlier version: ours but for a real number as its version, and without the fields
/// that were added since. False for a version that we do not know; throws like ReadObjectBlob.
bool ReadEarlierObjectBlob(CArchive& archive, ObjectBlob& blob);
