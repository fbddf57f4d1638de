/*
 * Checks which thrown objects can be described by a text. Each case is thrown for real and
 * described inside the handler, as the function under test looks at the exception being handled.
 * An empty result means that the error is of another kind and is left to others.
 */
#include "platform/framework/exception.h"
#include "tests/support/printers.h"

#include <stdexcept>

namespace {

// It carries its own text, so a test can tell that the description came from the very object
// thrown.
class cNamedError : public CException {
public:
    explicit cNamedError(CString text) : m_text(std::move(text)) {}
    CString GetText() const override { return m_text; }

private:
    CString m_text;
};

class cOtherError : public CException {
public:
    CString GetText() const override { return L"other"; }
};

// A copy of the argument is thrown under its static type, so passing a pointer throws that pointer
// and passing an object throws by value. Error narrows which framework errors are described.
template <class Error = CException, class Thrown>
std::optional<CString> DescribeThrown(const Thrown& thrown)
{
    try {
        throw thrown;
    } catch (...) {
        return DescribeCurrentException<Error>();
    }
}

} // namespace

TEST(Exception, TextsAndTheFrameworksErrorsTellWhatWentWrong)
{
    EXPECT_EQ(DescribeThrown(CString(L"нет файла")), CString(L"нет файла"));
    EXPECT_EQ(DescribeThrown(cNamedError(L"by value")), CString(L"by value"));
    // Thrown by pointer, the error is deleted on the way, or the leak checker tells.
    EXPECT_EQ(DescribeThrown<CException>(new cNamedError(L"by pointer")), CString(L"by pointer"));
    EXPECT_EQ(DescribeThrown(42), std::nullopt);
    EXPECT_EQ(DescribeThrown(std::runtime_error("elsewhere")), std::nullopt);
}

TEST(Exception, OnlyTheChosenKindOfErrorIsDescribed)
{
    EXPECT_EQ(DescribeThrown<cNamedError>(new cNamedError(L"ours")), CString(L"ours"));
    // Narrowing the kind of error does not shut out plain texts.
    EXPECT_EQ(DescribeThrown<cNamedError>(CString(L"a text")), CString(L"a text"));

    const auto* other = new cOtherError;
    EXPECT_EQ(DescribeThrown<cNamedError>(other), std::nullopt);
    delete other; // not ours to describe, so not ours to delete either
}
