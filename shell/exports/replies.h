#pragma once

#include "objmodel/values/variant.h"
#include "platform/vardel/constants.h"

#include <span>

class CArchive;

// Forms of reply that several exports share.

/// Which values a caller asks for: those listed, or the first `count`, or with no count all.
class cValueSelection {
public:
    cValueSelection(const unsigned* indices, const unsigned* count);

    /// The chosen ones, in the values' own order. A list is taken to ascend: nothing after its last entry is chosen.
    std::vector<CString> GetTexts(const ParamList& values) const;

private:
    std::span<const unsigned> m_indices;
    unsigned m_count;
};

/// Hands the caller what was stored, in the application's reply buffer. `outSize` may be null.
void ReplyWith(const CArchive& archive, void** outData, unsigned* outSize);

/// Zeroes the outputs that are given.
void ReplyWithNothing(void** outData, unsigned* outSize, unsigned* outCount);

/// When `outArray` is given, sets it to a new host array with the text of each parameter. False, with no array made,
/// when the host refuses any of it.
bool ReplyWithParamArray(const ParamList& params, HostRef* outArray);

template <class T>
void SetIfGiven(T* out, const T& value)
{
    if (out)
        *out = value;
}
