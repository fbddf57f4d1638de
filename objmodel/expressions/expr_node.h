#pragma once

#include "objmodel/values/variant.h"

/// A parsed formula or condition over an object's parameters, which it names A0, A1, ... (A3R rounds).
///
/// Neither grammar has precedence: the first operator splits a text into its left operand and all the rest, so 2*3+4
/// is 14 and 10-2-3 is 11. Stored bases rely on that. Failure is always a false result: after a failed parse the node
/// is to be discarded, and a failed evaluation leaves its result alone.
struct cExprNode {
    /// A text that nests or chains deeper than this does not parse, which bounds every recursion over a tree.
    static constexpr int kMaxDepth = 1000;

    cExprNode() = default;
    explicit cExprNode(const variant& nodeValue) : value(nodeValue) {}

    cExprNode& AddChild(const variant& childValue) { return children.emplace_back(childValue); }

    bool Parse(std::wstring_view text);
    bool Evaluate(variant& result, const ParamList& parameters) const;

    /// Comparisons joined by && and ||.
    bool ParseCondition(std::wstring_view text);
    bool EvaluateCondition(bool& result, const ParamList& parameters) const;

    /// The operator of an inner node; the operand of a leaf, as written.
    variant value;
    std::vector<cExprNode> children;
};

/// A parsed formula that remembers how it was written.
struct cSourceFormula : cExprNode {
    bool Parse(std::wstring_view text)
    {
        source = text;
        return cExprNode::Parse(text);
    }

    CString source;
};

bool ParseArithmetic(std::wstring_view text, cExprNode& node, int depth = 0);
bool SplitLogical(std::wstring_view text, cExprNode& node, int depth = 0);
/// Turns the leaves that SplitLogical left into comparisons.
bool ParseComparisons(cExprNode& node, int depth = 0);
bool EvaluateArithmetic(variant& result, const ParamList& parameters, const cExprNode& node);
bool EvaluateConditionNode(bool& result, const ParamList& parameters, const cExprNode& node);

/// What == means in a condition: numbers within a tolerance; texts when either, as a mask, is found in the other.
bool ValuesMatch(const variant& a, const variant& b);

/// The tree as a text, with its grouping shown in square brackets. Does nothing for a null node.
void ExprNodeToText(CString& out, const cExprNode* node);
