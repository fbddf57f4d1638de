#include "objmodel/placed/object.h"

#include "objmodel/text/text_utils.h"
#include "objmodel/values/numbers.h"
#include "platform/framework/format.h"

namespace {

constexpr std::wstring_view kDigits = L"0123456789";
constexpr std::wstring_view kLevelToken = L"HF";

CString SizeAsText(double size)
{
    CString text = FormatOneDecimal(size);
    text.Replace(L".0", L"");
    text.Replace(L'.', L'i');
    return text;
}

CString LevelAsText(double level)
{
    CString text = Format(L"%.3f", level);
    text.Replace(L'.', L',');
    return text;
}

/// The digits of the parameter reference, such as A10, that `text` begins with; empty when it begins with none.
std::wstring_view ReferenceDigits(std::wstring_view text)
{
    if (!text.starts_with(L'A'))
        return {};
    text.remove_prefix(1);
    return text.substr(0, text.find_first_not_of(kDigits));
}

CString ReferenceAsText(std::wstring_view digits, const ParamList& params)
{
    std::size_t index = 0;
    for (const wchar_t digit : digits) {
        index = index * 10 + (digit - L'0');
        if (index >= params.size())
            return L"ERROR_ATTR";
    }
    return params[index].AsText();
}

} // namespace

CString cObject::GetSizeText() const
{
    if (m_data.columnNames.empty())
        return {};
    const cPoint3D sizes = GetSizes();
    return Format(L"_%sx%sx%s", SizeAsText(sizes.x), SizeAsText(sizes.y), SizeAsText(sizes.z));
}

void cObject::ExpandMarkTemplate(CString& out, bool first) const
{
    std::wstring_view rest = first ? m_data.markTemplate1 : m_data.markTemplate2;
    if (rest.empty())
        return;

    // One pass over the template, so that a value is never taken for a reference.
    std::wstring expanded;
    while (!rest.empty()) {
        if (const std::wstring_view digits = ReferenceDigits(rest); !digits.empty()) {
            expanded += ReferenceAsText(digits, m_data.params);
            rest.remove_prefix(1 + digits.size());
        } else if (rest.starts_with(kLevelToken)) {
            expanded += LevelAsText(m_data.level);
            rest.remove_prefix(kLevelToken.size());
        } else {
            expanded += rest.front();
            rest.remove_prefix(1);
        }
    }
    // Templates are written like formulas: "Д-"+A5.
    std::erase_if(expanded, [](wchar_t c) { return c == L'"' || c == L'+'; });
    out = expanded;
}

void cObject::GetMarkTexts(CString* mark, CString* name, bool useMarkParameter) const
{
    CString markText;
    CString nameText;
    if (useMarkParameter) {
        markText = GetParam(db::column::kMark).AsText();
    } else {
        ExpandMarkTemplate(markText, true);
        ExpandMarkTemplate(nameText, false);
    }
    if (mark)
        *mark = Trim(markText, L"{}");
    if (name)
        *name = Trim(nameText, L"{}");
}
