/// Turns a base's formulas into the target database's: a numeric formula stands in braces as a whole, "{A5*2}", and a
/// text formula is a template with only its references in braces, "Дверь {A1}".
///
/// A formula that cannot be converted throws one of the messages of formula_errors.h, as a CString.
#pragma once

#include "converter/formula/attribute_info.h"
#include "platform/framework/text.h"

#include <functional>

/// The database's numbers for the kinds of formula.
enum FormulaKind : int {
    kFormulaNone = 0,
    kFormulaNumeric = 2,
    kFormulaText = 3,
};

struct cConvertedFormula {
    CString text;
    FormulaKind kind = kFormulaNone;
};

/// Does not throw a formula's error: it hands `log` a line about it, and gives an empty formula of no kind.
cConvertedFormula ConvertFormula(const CString& formula, const IAttributeInfoContainer& attributes,
                                 const std::function<void(const CString&)>& log);

/// A factory mark, whose alternatives stand in braces: "{{A8}|{A10}}" gives the template "[{A8}|{A10}]".
CString ConvertListFormula(const CString& formula, const IAttributeInfoContainer& attributes);

/// Whether an operand of the formula is a text. A formula whose operands cannot be read to the end is an unknown
/// operand.
bool FormulaHasTextToken(const CString& formula, const IAttributeInfoContainer& attributes);

/// The template for quoted texts, references and height marks joined by '+'.
CString BuildTextFormula(const CString& formula, const IAttributeInfoContainer& attributes);

/// Within braces, A5R becomes R(A5).
CString WrapRoundedAttributes(const CString& text);

/// Rewrites each "{left|right}" in formula syntax, as "["+left+"|"+right+"]".
CString ExpandListAlternatives(CString text);
