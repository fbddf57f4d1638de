#pragma once

#include "sdk/export_struct.h"

#include <map>

namespace px {

/// One entry that the chosen object would make in a specification.
struct cSpecRow {
    void Serialize(CArchive& archive);

    int number = 0;
    int firstPart = 0;
    int secondPart = 0;
    /// Column number and text.
    std::vector<std::pair<int, CString>> columns;
};

/// A custom section of the chosen object's base.
struct cSection {
    void Serialize(CArchive& archive);

    CString name;
    std::map<CString, ComVariant> values;
};

/// Request and reply of pxCreate. A request sets the first three fields; the reply has all but disableFlags.
class cCreate : public cExportStruct {
public:
    void Serialize(CArchive& archive) override;
    virtual void Clear();
    /// 1 here; 2 for the records that have more fields.
    virtual int GetKind() const { return 1; }

    /// The fragment libraries (.vgl) whose bases are offered.
    std::vector<CString> basePaths;
    /// The texts of the tree from the base down to the item, each followed by '|'.
    CString selectedPath;
    /// The parts of the dialog to switch off; see plotix.h.
    int disableFlags = 0;
    /// The fragment library, '|' and the fragment.
    CString fragmentPath;
    /// Every parameter in order, under its property's caption or else its index.
    std::vector<std::pair<CString, ComVariant>> paramValues;
    /// The parameters that have reference names.
    std::map<CString, double> namedValues;
    std::vector<cSpecRow> specRows;
    std::vector<cSection> sections;
};

/// Only ever the base of cCreate3.
class cCreate2 : public cCreate {
public:
    static constexpr int kStreamVersion = 3;

    void Serialize(CArchive& archive) override;
    void Clear() override;
    int GetKind() const override { return 2; }

    int streamVersion = kStreamVersion;
    /// Layer number, and the value of the parameter that switches it.
    std::vector<std::pair<int, int>> layerSwitches;

protected:
    cCreate2() = default;
};

/// Request and reply of pxCreate2, pxCreate3old and pxCreate3.
class cCreate3 : public cCreate2 {
public:
    void Serialize(CArchive& archive) override;

    /// The values of the base's aliases for the object. Clear leaves them.
    std::map<CString, CString> aliasTexts;
};

} // namespace px
