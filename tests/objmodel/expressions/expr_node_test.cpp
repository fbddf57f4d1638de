#include "objmodel/expressions/expr_node.h"
#include "tests/support/value_printers.h"

namespace {

const ParamList kParams = {0, 2.5, L"xABy", -2.5, 5, 5.000001, 4.999999, 2.0};

const variant kNoParse = L"does not parse";
const variant kNoValue = L"does not evaluate";

variant Formula(std::wstring_view text)
{
    cExprNode node;
    if (!node.Parse(text))
        return kNoParse;
    variant result = kNoValue;
    const bool evaluated = node.Evaluate(result, kParams);
    EXPECT_EQ(evaluated, result != kNoValue);
    return result;
}

variant Condition(std::wstring_view text)
{
    cExprNode node;
    bool truth = false;
    if (!node.ParseCondition(text))
        return kNoParse;
    return node.EvaluateCondition(truth, kParams) ? variant(truth) : kNoValue;
}

std::wstring Repeat(std::wstring_view text, int count)
{
    std::wstring result;
    while (count-- > 0)
        result += text;
    return result;
}

} // namespace

TEST(Formula, HasNoPrecedenceAndGroupsToTheRight)
{
    const std::pair<const wchar_t*, variant> cases[] = {
        {L"10-2-3", 11.0},     {L"2*3+4", 14.0},       {L"(2*3)+4", 10.0},
        {L"8/2/2", 8.0},       {L"((7))", 7},          {L"0-5", -5.0},
        {L"A1+ 2", 4.5},       {L"A1R", 3.0},          {L"A3R", -2.0},
        {L"A4R", 5},           {L"A1+mm", L"2.500mm"}, {L"A7*mm", L"2mm"},
        {L"1+2)", L"12)"},     {L"\"a+b\"", L"a+b"},   {L"\"12\"", 12},
        {L"\"A4\"", 5},        {L"x(1+1)*3", 6.0},     {L"\"Д \"+A2", L"Д xABy"},
        {L"", kNoParse},       {L"1+", kNoParse},      {L"(1+2", kNoParse},
        {L"(1)(2)", kNoParse}, {L"()", kNoParse},      {L"\"a", kNoParse},
        {L"  ", kNoValue},     {L"-5", kNoValue},      {L"A1 + 2", kNoValue},
        {L"2/A0", kNoValue},   {L"A8", kNoValue},      {L"Abc", kNoValue},
        {L"(1)b", kNoValue},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Formula(text), expected) << CString(text);
}

TEST(Condition, ComparesAsItsLeftOperandAndEvaluatesBothSides)
{
    const std::pair<const wchar_t*, variant> cases[] = {
        {L"A5==5", true},
        {L"A5>5", false},
        {L"A5<=5", true},
        {L"A6>=5", false},
        {L"A6<5", true},
        {L"A4<5.5", false},
        {L"A4 > 2", true},
        {L"A4*2>A1+7", true},
        {L"A2==ab", true},
        {L"A2==x?b", true},
        {L"A2==__xaby__", true},
        {L"A2==ba", false},
        {L"A4>9&&A4>9||A4==5", false},
        {L"(A4>9&&A4>9)||A4==5", true},
        {L"((A4>2))", true},
        {L"A2>a", kNoValue},
        {L"A2==5", kNoValue},
        {L"A4==5||A9>1", kNoValue},
        {L"A4 + 1 > 2", kNoValue},
        {L"(A1+A4)>3", kNoParse},
        {L"A1>(2)", kNoParse},
        {L"A4=5", kNoParse},
        {L"A4!=5", kNoParse},
        {L"A4>", kNoParse},
        {L"A4>1&&", kNoParse},
        {L"", kNoParse},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Condition(text), expected) << CString(text);
}

TEST(Formula, StopsAtAThousandLevels)
{
    const auto nested = [](int depth) { return Repeat(L"(", depth) + L"7" + Repeat(L")", depth); };
    EXPECT_EQ(Formula(nested(1000)), variant(7));
    EXPECT_EQ(Formula(Repeat(L"1+", 1000) + L"1"), variant(1001.0));
    EXPECT_EQ(Condition(Repeat(L"1>0&&", 1000) + L"1>0"), variant(true));

    for (const int depth : {1001, 20000}) {
        EXPECT_EQ(Formula(nested(depth)), kNoParse);
        EXPECT_EQ(Formula(Repeat(L"1+", depth) + L"1"), kNoParse);
        EXPECT_EQ(Condition(Repeat(L"1>0&&", depth) + L"1>0"), kNoParse);
        EXPECT_EQ(Condition(Repeat(L"1+", depth) + L"1>0"), kNoParse);
    }
}

TEST(Formula, ShowsItsGroupingAsText)
{
    cExprNode node;
    ASSERT_TRUE(node.Parse(L"(1+2)*A3-4"));
    CString text;
    ExprNodeToText(text, &node);
    EXPECT_EQ(text, L"[1+2]*[A3-4]");
}
