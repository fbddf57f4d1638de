/*
 * Checks how formulas of the tables turn into templates with attribute references in braces. The
 * types of the columns decide the outcome: a text operand makes the formula a text template,
 * otherwise it stays one numeric expression. ConvertFormula reports an error through its log
 * callback and returns an empty formula, whereas ConvertListFormula throws the message. The
 * helpers fold result and error into one string, so that a table of cases can expect either.
 */
#include "converter/formula/formula.h"
#include "converter/formula/formula_errors.h"
#include "tests/support/printers.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

using namespace formula_error;

/// Columns 1, 8 and 10 hold texts, the others reals.
struct Attributes : IAttributeInfoContainer {
    int GetAttributeType(int column) const override
    {
        // The converter asks for the type by column number. The tests rely on 1, 8 and 10 being
        // texts: A1-A8 is an error here, while A5-A6 would be arithmetic.
        return column == 1 || column == 8 || column == 10 ? kTextType : 2;
    }
};

struct Case {
    CString formula;
    CString expected;
};

void ExpectConverted(FormulaKind kind, const std::vector<Case>& cases)
{
    for (const auto& [formula, expected] : cases) {
        // These formulas are valid, so any line sent to the log fails the test.
        const auto converted = ConvertFormula(
            formula, Attributes(), [](const CString& line) { ADD_FAILURE() << testing::PrintToString(line); });
        EXPECT_EQ(converted.text, expected);
        EXPECT_EQ(converted.kind, kind) << testing::PrintToString(formula);
    }
}

/// The template, or the message that was thrown.
CString ListResult(const CString& formula)
{
    try {
        return ConvertListFormula(formula, Attributes());
    } catch (const CString& message) {
        return message;
    }
}

TEST(Formula, NumbersAndNumericAttributesStandInOnePairOfBraces)
{
    // An R after a column becomes the function R(..) around it. In A5+x the unknown x passes,
    // because a last operand of one character is not checked.
    ExpectConverted(kFormulaNumeric, {{L"A5*A6/1000", L"{A5*A6/1000}"},
                                      {L"A3R", L"{R(A3)}"},
                                      {L"(A3R+A12R)*A5-A6R", L"{(R(A3)+R(A12))*A5-R(A6)}"},
                                      {L"-1.5*((A5+1)/2)", L"{-1.5*((A5+1)/2)}"},
                                      {L"A5+x", L"{A5+x}"},
                                      {L"7", L"{7}"}});
}

TEST(Formula, OneTextOperandMakesATemplate)
{
    // In a template the plus signs that join the parts vanish and each attribute gets braces of
    // its own, so A5+A1 gives {A5}{A1}. Quoted text is copied without its quotes and is not
    // parsed, which is why A5R-(1) comes out unchanged.
    ExpectConverted(kFormulaText, {{L"\"Дверь \"+A1", L"Дверь {A1}"},
                                   {L"A5R+\"x\"+A6", L"{R(A5)}x{A6}"},
                                   {L"A5+A1", L"{A5}{A1}"},
                                   {L"\"A5R-(1)\"+\"\"", L"A5R-(1)"}});
}

TEST(Formula, OnlyTheHeightOperandBecomesAFunction)
{
    // HF is replaced where it stands as an operand, not inside quotes. A quoted text within
    // brackets keeps its quotes and leaves the formula numeric.
    ExpectConverted(kFormulaNumeric, {{L"HF", L"{HPOINT()}"},
                                      {L"A5+HF*(HF-1)", L"{A5+HPOINT()*(HPOINT()-1)}"},
                                      {L"(\"HF + HF\"+HF)", L"{(\"HF + HF\"+HPOINT())}"}});
    ExpectConverted(kFormulaText, {{L"\"Кабель HF, отм. \"+HF", L"Кабель HF, отм. {HPOINT()}"}, {L"\"HF\"", L"HF"}});
    EXPECT_EQ(ListResult(L"{{\"HF\"}|{HF}}"), L"[HF|{HPOINT()}]");
}

TEST(Formula, AnErrorIsLoggedAndGivesNoFormula)
{
    // A1 and A8 are text columns, so A1 cannot be rounded and the two cannot be subtracted. A1+5
    // and A1+12 differ just in the length of the last operand, yet their messages differ.
    const Case cases[] = {{L"A1R", kRoundedText},         {L"A5+\"abc", kUnclosedQuote}, {L"A5\"a\"", kMisplacedQuote},
                          {L"((A5+1)", kUnclosedBracket}, {L"2(A5)", kMisplacedBracket}, {L"Abc+12", kUnknownOperand},
                          {L"A5 + 12", kUnknownOperand},  {L"A5+", kUnknownOperand},     {L"A1-A8", kBadOperator},
                          {L"A1+5", kBadOperator},        {L"A1+12", kBadOperand},       {L"A1+(A5)", kBadOperand}};
    for (const auto& [formula, message] : cases) {
        std::vector<CString> log;
        const auto converted = ConvertFormula(formula, Attributes(), [&](const CString& line) { log.push_back(line); });
        // One line for one error, with both the message and the whole formula.
        EXPECT_THAT(log, testing::ElementsAre(L"Ошибка преобразования формулы. " + message + L". Формула: " + formula));
        EXPECT_EQ(converted.text, L"");
        EXPECT_EQ(converted.kind, kFormulaNone);
    }
}

/// Each column holds reals.
struct Numbers : IAttributeInfoContainer {
    int GetAttributeType(int) const override { return 2; }
};

/// The log line that the conversion wrote, or the kind and the text of the formula that it gave without one.
CString Outcome(const CString& formula, const IAttributeInfoContainer& attributes = Attributes())
{
    std::vector<CString> log;
    const auto converted = ConvertFormula(formula, attributes, [&](const CString& line) { log.push_back(line); });
    // A kind other than text is shown as numeric, so the expected strings need just these two
    // words.
    if (log.empty())
        return (converted.kind == kFormulaText ? L"text " : L"numeric ") + converted.text;
    EXPECT_EQ(log.size(), 1u) << testing::PrintToString(formula);
    EXPECT_EQ(converted.text, L"") << testing::PrintToString(formula);
    EXPECT_EQ(converted.kind, kFormulaNone) << testing::PrintToString(formula);
    return log.front();
}

CString Logged(const CString& formula, const wchar_t* message)
{
    return L"Ошибка преобразования формулы. " + CString(message) + L". Формула: " + formula;
}

TEST(Formula, AScanThatPassesTheEndGoesOnFromTheSecondCharacter)
{
    // A group or a quoted text followed by one last character leads the scan past the end; what is read from the
    // second character on decides.
    for (const wchar_t* formula : {L"(A5+1)*", L"(A5)x", L"(A8))", L"A12R+(A8)x", L"(A5+A6)x"})
        EXPECT_EQ(Outcome(formula), Logged(formula, kUnknownOperand));
    // (A8)) above holds a text column too, but here a plus follows the column, and the message is
    // another one.
    EXPECT_EQ(Outcome(L"(A1+2)x"), Logged(L"(A1+2)x", kBadOperator));
    for (const wchar_t* formula : {L"\"Дверь \"+", L"A1+\"b\"+"})
        EXPECT_EQ(Outcome(formula), Logged(formula, kBadOperator));

    // Well-formed formulas that end in a group or a text do not pass the end.
    EXPECT_EQ(Outcome(L"2*(A5)"), L"numeric {2*(A5)}");
    EXPECT_EQ(Outcome(L"(A5)*(A6+1)"), L"numeric {(A5)*(A6+1)}");
    EXPECT_EQ(Outcome(L"A1+\"b\""), L"text {A1}b");
    // This runs with the container in which each column is a real.
    EXPECT_EQ(Outcome(L"(A5)", Numbers()), L"numeric {(A5)}");
    // The last operand of one character is not read.
    EXPECT_EQ(Outcome(L"A1+5", Numbers()), L"numeric {A1+5}");
    // The same ending after a real column gives no error with the mixed columns either.
    EXPECT_EQ(Outcome(L"A5+5"), L"numeric {A5+5}");
}

TEST(Formula, AScanThatComesBackToWhereItHasBeenIsAnUnknownOperand)
{
    // Reading on from a place already visited would repeat the same steps without end, so the scan
    // has to give up. Both containers are tried because the column types must not change this
    // result.
    for (const wchar_t* formula : {L"2*(A5)/", L"-(A5)x", L"A5*(2)x", L"+(A5)+"}) {
        EXPECT_EQ(Outcome(formula), Logged(formula, kUnknownOperand));
        EXPECT_EQ(Outcome(formula, Numbers()), Logged(formula, kUnknownOperand));
    }
}

TEST(ListFormula, AlternativesStandInSquareBrackets)
{
    // A bar inside braces separates alternatives, which come out in square brackets. Braces around
    // a single expression disappear: {"Д"+A5R} gives no brackets. Lists can be nested and joined
    // with texts by a plus, and {} gives an empty template.
    const Case cases[] = {{L"{{A8}|{A10}}", L"[{A8}|{A10}]"},
                          {L"{\"Д\"+A5R}", L"Д{R(A5)}"},
                          {L"{\"Д\"+{A8|A10}+\"-\"+{{A5}|{\"x\"+A6}}}", L"Д[{A8}|{A10}]-[{A5}|x{A6}]"},
                          {L"{}", L""},
                          {L"{A8*A10}", kBadOperator},
                          {L"{\"Д\"+}", kBadOperator},
                          {L"{\"Д+A8}", kUnclosedQuote}};
    for (const auto& [formula, expected] : cases)
        EXPECT_EQ(ListResult(formula), expected);
}

TEST(ListFormula, UnbalancedBracesAreASyntaxError)
{
    // Some of these have as many opening as closing braces and still fail: in {A8}|{A10} the bar
    // is outside the braces, and {|} and {A8|} have an empty alternative. They get the message for
    // an unclosed bracket as well.
    for (const wchar_t* formula : {L"{{A8}|{A10}", L"{A8}|{A10}}", L"{{A8|A10}", L"{A8|A10}}", L"{{A8}", L"}A8{", L"{",
                                   L"{A8}|{A10}", L"{|}", L"{A8|}"})
        EXPECT_EQ(ListResult(formula), kUnclosedBracket) << testing::PrintToString(CString(formula));
}

} // namespace
