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
    /// The position right after the operand, where its operator stands.
    int end = 0;
};

/// Whether the operand is a reference such as A5 or A5R; `kind` then follows the attribute's type.
bool IsAttributeToken(const CString& token, cFormulaToken::Kind& kind, const IAttributeInfoContainer& attributes);

/// The operand that begins at `start`; nothing when at most one character is left there. An operator at `start` gives
/// an empty number, which is how a leading sign passes. A malformed operand throws its message.
std::optional<cFormulaToken> ReadFormulaToken(const CString& formula, int start,
                                              const IAttributeInfoContainer& attributes);
