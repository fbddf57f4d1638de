// A text as a formula and as a condition, over parameters of every kind and size.

#include "objmodel/expressions/expr_node.h"
#include "objmodel/values/numbers.h"
#include "platform/framework/code_page.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The smallest int is written as a subtraction because 2147483648 does not fit an int.
    const ParamList parameters = {0, -2147483647 - 1, 2.5, 1e308, HUGE_VAL, std::nan(""), L"", L"Дверь a*b?"};
    const CString text = ToWide({reinterpret_cast<const char*>(data), size});

    cExprNode formula;
    // Evaluation follows only a successful parse, and the conversions follow only a successful
    // evaluation. Their results are dropped: they run just to show that odd values do not break
    // them.
    if (variant value; formula.Parse(text) && formula.Evaluate(value, parameters)) {
        CString shown;
        ExprNodeToText(shown, &formula);
        value.AsInt();
        value.AsShortText();
        FormatDecimals(value.AsDouble(), 3);
    }

    cExprNode condition;
    if (bool truth = false; condition.ParseCondition(text))
        condition.EvaluateCondition(truth, parameters);
    return 0;
}
