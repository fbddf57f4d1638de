/*
 * Turns texts into expression trees and trees back into texts. One recursive walk serves both
 * grammars and is given the function that recognises their operators. A condition takes two
 * passes: the first cuts it at && and || and leaves each comparison as raw text in a leaf, the
 * second cuts those leaves at their comparison operator and hands both sides to the arithmetic
 * grammar. The depth is passed along through both, so they count against the same limit.
 */
#include "objmodel/expressions/expr_node.h"

#include "objmodel/text/text_utils.h"

namespace {

/// The operator that a text begins with; empty when there is none.
using OperatorFinder = std::wstring_view (*)(std::wstring_view text);

// The text must not be empty, since its front is read; Split asks at positions inside its text,
// which ensures that.
std::wstring_view ArithmeticOperator(std::wstring_view text)
{
    return text.substr(0, std::wstring_view(L"+-*/").find(text.front()) != text.npos ? 1 : 0);
}

std::wstring_view LogicalOperator(std::wstring_view text)
{
    return text.substr(0, text.starts_with(L"&&") || text.starts_with(L"||") ? 2 : 0);
}

std::size_t FindClosingParenthesis(std::wstring_view text, std::size_t open)
{
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        // The count starts on the opening parenthesis itself, so it first returns to 0 at the
        // partner: for "(a(b))" it runs 1, 1, 2, 2, 1, 0 and gives 5.
        depth += (text[i] == L'(') - (text[i] == L')');
        if (depth == 0)
            return i;
    }
    return text.npos;
}

/// The walk of both grammars, which differ only in their operators.
bool Split(std::wstring_view text, cExprNode& node, OperatorFinder findOperator, int depth)
{
    // Refusing an empty text is also what makes "2+" and "()" fail, as both hand an empty rest to
    // the next call.
    if (text.empty() || depth > cExprNode::kMaxDepth)
        return false;

    std::wstring operand;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'"') {
            // Quoted characters are copied without being looked at as operators or parentheses.
            // The index moves to the closing quote, and the loop then steps over it.
            const auto quoted = TextBetween(text.substr(i), L'"', L'"');
            if (!quoted)
                return false;
            operand += *quoted;
            i += quoted->size() + 1;
        } else if (const std::wstring_view op = findOperator(text.substr(i)); !op.empty()) {
            node.value.SetText(op);
            // In (1+2)*3 the group is already the first child when * is met and stays the left
            // operand; in 2*3 the characters gathered so far become it.
            if (node.children.empty())
                node.AddChild(CString(operand));
            return Split(text.substr(i + op.size()), node.AddChild(CString()), findOperator, depth + 1);
        } else if (text[i] == L'(') {
            const std::size_t close = FindClosingParenthesis(text, i);
            // A child that is already there means a second group with no operator between, as in
            // (1)(2).
            if (!node.children.empty() || close == text.npos)
                return false;
            const std::wstring_view inside = text.substr(i + 1, close - i - 1);
            // Parentheses around the whole text are parsed into the same node and leave no level
            // in the tree: ((5)) becomes the leaf 5.
            if (inside.size() + 2 == text.size())
                return Split(inside, node, findOperator, depth + 1);
            if (!Split(inside, node.AddChild(CString()), findOperator, depth + 1))
                return false;
            i = close;
        } else {
            operand += text[i];
        }
    }

    if (!operand.empty())
        node.value.SetText(Trim(operand, L" \t"));
    return true;
}

CString OperandToText(const cExprNode& node)
{
    CString text;
    ExprNodeToText(text, &node);
    return node.children.empty() ? text : L"[" + text + L']';
}

} // namespace

// The node must be new, because Split would take children that it already has for a left operand.
bool cExprNode::Parse(std::wstring_view text)
{
    return ParseArithmetic(text, *this);
}

bool cExprNode::ParseCondition(std::wstring_view text)
{
    return SplitLogical(text, *this) && ParseComparisons(*this);
}

bool ParseArithmetic(std::wstring_view text, cExprNode& node, int depth)
{
    return Split(text, node, ArithmeticOperator, depth);
}

bool SplitLogical(std::wstring_view text, cExprNode& node, int depth)
{
    return Split(text, node, LogicalOperator, depth);
}

bool ParseComparisons(cExprNode& node, int depth)
{
    if (!node.value.IsText())
        return false;
    // A copy is needed: the node's value is overwritten below while both sides are still to be cut
    // from this text.
    const CString text = node.value.AsText();
    if (text == L"&&" || text == L"||")
        return std::ranges::all_of(node.children, [&](cExprNode& child) { return ParseComparisons(child, depth + 1); });

    // The order of this list decides, not the place in the text. Were > tried before >=, A0>=5
    // would be cut into A0 and "=5".
    for (const std::wstring_view op : {L">=", L"<=", L"==", L">", L"<"}) {
        const int at = text.Find(op);
        if (at < 0)
            continue;
        node.children.clear();
        node.value.SetText(op);
        return ParseArithmetic(text.GetView().substr(0, at), node.AddChild(CString()), depth) &&
               ParseArithmetic(text.GetView().substr(at + op.size()), node.AddChild(CString()), depth);
    }
    // A formula without a comparison, such as A0 alone, is no condition.
    return false;
}

void ExprNodeToText(CString& out, const cExprNode* node)
{
    if (!node)
        return;
    // Only operands that are themselves operations get brackets, so the tree of 2*3+4 prints as
    // 2*[3+4].
    if (node->children.empty())
        out = node->value.AsText();
    else if (node->children.size() == 1)
        ExprNodeToText(out, &node->children.front());
    else
        out = OperandToText(node->children.front()) + node->value.AsText() + OperandToText(node->children.back());
}
