#pragma once

#include "objmodel/values/variant.h"
#include "platform/framework/archive.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

// The replies that are no px::cExportStruct, as their callers read them.

namespace px {

// plotix_GetArrayParams2: little-endian bytes with no padding. An int32 count of rows, then each row: a cFlatRowHead,
// then each of its values as a cFlatInteger, a cFlatDouble, or a cFlatTextHead followed by its code units.

enum class FlatKind : std::uint8_t { Integer = 1, Double = 2, Text = 3 };

#pragma pack(push, 1)

struct cFlatRowHead {
    /// The number of the row's table.
    std::int32_t table;
    std::int32_t valueCount;
};
static_assert(sizeof(cFlatRowHead) == 8 && offsetof(cFlatRowHead, valueCount) == 4);

struct cFlatInteger {
    FlatKind kind = FlatKind::Integer;
    std::int32_t value;
};
static_assert(sizeof(cFlatInteger) == 5 && offsetof(cFlatInteger, value) == 1);

struct cFlatDouble {
    FlatKind kind = FlatKind::Double;
    double value;
};
static_assert(sizeof(cFlatDouble) == 9 && offsetof(cFlatDouble, value) == 1);

/// That many UTF-16 code units follow, the last of them 0.
struct cFlatTextHead {
    FlatKind kind = FlatKind::Text;
    std::int32_t unitCount;
};
static_assert(sizeof(cFlatTextHead) == 5 && offsetof(cFlatTextHead, unitCount) == 1);

#pragma pack(pop)

/// Lays out the reply of plotix_GetArrayParams2.
class cFlatRows {
public:
    explicit cFlatRows(std::size_t rowCount);

    void AddRow(int table, const ParamList& values);
    const std::vector<std::uint8_t>& GetBytes() const { return m_bytes; }

private:
    template <class Field>
    void Append(const Field& field)
    {
        const std::size_t end = m_bytes.size();
        m_bytes.resize(end + sizeof field);
        std::memcpy(m_bytes.data() + end, &field, sizeof field);
    }

    void Append(const variant& value);

    std::vector<std::uint8_t> m_bytes;
};

/// One row of the reply of pxReadData_2010, an archive with no counts: the index of the row's folder in its table, its
/// index in the folder, and its chosen values as texts. Rows without a chosen value are left out.
void WriteRowTexts(CArchive& reply, int folder, int row, const std::vector<CString>& texts);

/// The reply of plotix_GetParams_2010, an archive with no counts: the chosen parameters as texts, then the elevation in
/// metres.
void WriteParamTexts(CArchive& reply, const std::vector<CString>& texts, double level);

} // namespace px
