#pragma once

#include "objmodel/bases/projection.h"
#include "sdk/export_struct.h"

namespace px {

/// Why pxGetEDBInfo or plotix_GetArrayParams2 failed.
enum QueryError : int {
    kNoError = 0,
    kBadArguments = 1,
    kFileMissing = 2,
    kBaseNotLoaded = 3,
    kBadCondition = 4,
    kNoSuchTable = 5,
};

/// The rows of one folder of a table that met the condition.
struct cEDBGroup {
    void Serialize(CArchive& archive);

    std::vector<std::vector<ComVariant>> rows;
    /// The folder's projections.
    std::vector<db::cProjection> fields;
    CString path;
    CString name;
};

struct cEDBTable {
    void Serialize(CArchive& archive);

    /// The table's number.
    int id = 0;
    std::vector<cEDBGroup> groups;
};

/// Request and reply of pxGetEDBInfo.
class cEDBInfo final : public cExportStruct {
public:
    void Serialize(CArchive& archive) override;

    /// The caller's own, like text1 and text2: all three come back unchanged.
    int tag = 0;
    /// The base file (.edb).
    CString basePath;
    /// Such as A5>=900&&A11==Дверь; empty for all rows.
    CString condition;
    /// 0 for all tables.
    int tableId = 0;
    /// A QueryError.
    int error = kNoError;
    CString text1;
    CString text2;
    /// The reply adds the tables in which it found rows.
    std::vector<cEDBTable> tables;
};

/// Request of pxUpdateGroup.
class cUpdateGroup final : public cExportStruct {
public:
    void Serialize(CArchive& archive) override;

    /// The base file (.edb) of a registered base.
    CString basePath;
    /// All parameters of the wanted object, in order.
    std::vector<ComVariant> params;
};

} // namespace px
