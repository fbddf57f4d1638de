// A text as a base's formula and as a list formula, on its way into the target database.

#include "converter/formula/formula.h"
#include "platform/framework/code_page.h"

namespace {

struct Attributes final : IAttributeInfoContainer {
    int GetAttributeType(int column) const override { return 1 + static_cast<unsigned>(column) % 3; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const CString text = ToWide({reinterpret_cast<const char*>(data), size});

    bool logged = false;
    const cConvertedFormula converted = ConvertFormula(text, Attributes(), [&](const CString&) { logged = true; });
    if (logged != (converted.kind == kFormulaNone))
        std::abort();

    try {
        ConvertListFormula(text, Attributes());
    } catch (const CString&) {
        // A syntax error.
    }
    return 0;
}
