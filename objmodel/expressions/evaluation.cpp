/*
 * Works out the value of a parsed tree, either as a formula that gives a variant or as a condition
 * that gives a bool. A condition descends through && and || to its comparisons, whose two sides
 * are then worked out as formulas; a formula descends through its operators to leaves, which are
 * constants or references to parameters. Operands are gathered in local variants and the caller's
 * result is written last, so a failure at some depth travels up as false without leaving half a
 * value behind.
 */
#include "objmodel/expressions/expr_node.h"

#include "objmodel/text/text_utils.h"
#include "objmodel/values/numbers.h"
#include "platform/framework/format.h"

#include <cmath>

namespace {

/// `reference` is what follows the letter A.
bool EvaluateReference(variant& result, const ParamList& parameters, std::wstring_view reference)
{
    // For A3R the text here is "3R": the bool counts as 1 and cuts off the R, leaving "3" as the
    // index. Without an R it counts as 0 and cuts nothing.
    const bool round = reference.ends_with(L'R');
    reference.remove_suffix(round);
    const int index = TextToInt(reference);
    if (!IsIntegerText(reference) || !IsIndexInRange(index, parameters))
        return false;

    // Rounding concerns doubles alone; an int or a text comes back unchanged, with or without the
    // R.
    const variant& parameter = parameters[index];
    if (round && parameter.IsDouble())
        result.SetDouble(RoundHalfUp(parameter.AsDouble()));
    else
        result = parameter;
    return true;
}

bool EvaluateLeaf(variant& result, const ParamList& parameters, const variant& leaf)
{
    // A double is written out so that it takes the same path as a typed operand, which drops what
    // lies beyond the twelfth decimal.
    const CString text = leaf.IsDouble() ? Format(L"%.12f", leaf.AsDouble()) : leaf.AsText();
    const std::wstring_view operand = text;
    if (operand.empty())
        return false;
    // A capital A commits the operand to being a reference; if the rest is no valid index the leaf
    // fails and is not tried as text.
    if (operand.front() == L'A')
        return EvaluateReference(result, parameters, operand.substr(1));

    // The integer test comes first so that 7 becomes an int, whatever the real test would say of
    // it.
    if (IsIntegerText(operand))
        result.SetInt(TextToInt(operand));
    else if (IsRealText(operand))
        result.SetDouble(TextToDouble(operand));
    else if (const std::wstring_view bare = Trim(operand, L"\""); bare.size() < operand.size())
        result.SetText(bare);
    else
        result.SetText(text);
    return true;
}

bool EvaluateOperands(variant& left, variant& right, const ParamList& parameters, const cExprNode& node)
{
    // A group that no operator follows is parsed into a single child, so the count has to be
    // checked before the second child is read.
    return node.children.size() == 2 && EvaluateArithmetic(left, parameters, node.children[0]) &&
           EvaluateArithmetic(right, parameters, node.children[1]);
}

// No value for an unknown operator or for a divisor of exactly zero; 1/0 thus makes the whole
// formula fail.
std::optional<double> Calculate(std::wstring_view op, double left, double right)
{
    if (op == L"+")
        return left + right;
    if (op == L"-")
        return left - right;
    if (op == L"*")
        return left * right;
    if (op == L"/" && right != 0.0)
        return left / right;
    return std::nullopt;
}

std::optional<bool> Compare(std::wstring_view op, const variant& left, const variant& right)
{
    // A number and a text have no answer, not even "unequal", and texts can be compared with ==
    // alone.
    if (left.IsNumber() != right.IsNumber())
        return std::nullopt;
    if (op == L"==")
        return ValuesMatch(left, right);
    if (!left.IsNumber())
        return std::nullopt;
    // Numbers that == accepts as equal within the tolerance are taken out, so > and == are not
    // both true for one pair.
    if (op == L">")
        return !(left < right) && !ValuesMatch(left, right);
    if (op == L"<")
        return left < right;
    if (op == L">=")
        return !(left < right);
    if (op == L"<=")
        return left < right || ValuesMatch(left, right);
    return std::nullopt;
}

} // namespace

bool cExprNode::Evaluate(variant& result, const ParamList& parameters) const
{
    return EvaluateArithmetic(result, parameters, *this);
}

bool cExprNode::EvaluateCondition(bool& result, const ParamList& parameters) const
{
    return EvaluateConditionNode(result, parameters, *this);
}

bool EvaluateArithmetic(variant& result, const ParamList& parameters, const cExprNode& node)
{
    if (node.children.empty())
        return EvaluateLeaf(result, parameters, node.value);

    variant left, right;
    if (!EvaluateOperands(left, right, parameters, node))
        return false;
    // One text operand turns the operation into joining, whatever the operator: "M" and 8 give "M"
    // followed by 8 as a text. This has to be settled before the operands are read as doubles.
    if (left.IsText() || right.IsText()) {
        result.SetText(left.AsText() + right.AsText());
        return true;
    }
    const auto number = Calculate(node.value.AsText(), left.AsDouble(), right.AsDouble());
    // Arithmetic on two ints also ends as a double, so 2+3 gives 5.0.
    if (number)
        result.SetDouble(*number);
    return number.has_value();
}

bool EvaluateConditionNode(bool& result, const ParamList& parameters, const cExprNode& node)
{
    const CString op = node.value.AsText();
    if (const bool both = op == L"&&"; both || op == L"||") {
        // No short cut: a side that cannot be evaluated fails the whole, whatever the other says.
        bool first = false, second = false;
        if (node.children.size() != 2 || !EvaluateConditionNode(first, parameters, node.children[0]) ||
            !EvaluateConditionNode(second, parameters, node.children[1]))
            return false;
        result = both ? first && second : first || second;
        return true;
    }

    variant left, right;
    // Compare runs after both sides have values; otherwise it would judge variants that were not
    // filled.
    const auto truth = EvaluateOperands(left, right, parameters, node) ? Compare(op, left, right) : std::nullopt;
    if (truth)
        result = *truth;
    return truth.has_value();
}

bool ValuesMatch(const variant& a, const variant& b)
{
    if (a.IsNumber() != b.IsNumber())
        return false;
    // The limit itself does not count as a match, and neither does a NaN on either side.
    if (a.IsNumber())
        return std::abs(a.AsDouble() - b.AsDouble()) < variant::kTolerance;
    const CString first = a.AsText(), second = b.AsText();
    return FindWildcard(first, second, 0) >= 0 || FindWildcard(second, first, 0) >= 0;
}
