#pragma once

#include "converter/formula/attribute_info.h"
#include "platform/framework/text.h"

#include <optional>

/// The operand that stands for the object's elevation.
inline constexpr std::wstring_view kHeightMark = L"HF";

/// One operand of a base's formula.
struct cFormulaToken {
    enum class Kind { Text, Number };

    /// A quoted text without its quotes; anything else as it is written.
    CString text;
    Kind kind = Kind::Number;
    bool isAttribute = false;
};

/// What one read from a start position gives the scan of a formula.
struct cTokenRead {
    /// A start on the last character leaves no operand to read.
    static constexpr int kEnd = -1;

    /// kEnd; or where the operator after the operand stands, the formula's length when none does. A start past the end
    /// reads nothing and gives 0, so that the scan begins again.
    int position = kEnd;
    std::optional<cFormulaToken> token;
};

/// Whether the operand is a reference such as A5 or A5R; `kind` then follows the attribute's type.
bool IsAttributeToken(const CString& token, cFormulaToken::Kind& kind, const IAttributeInfoContainer& attributes);

/// The operand that begins at `start`. An operator at `start` gives an empty number, which is how a leading sign
/// passes. A malformed operand throws its message.
cTokenRead ReadFormulaToken(const CString& formula, int start, const IAttributeInfoContainer& attributes);
