#include "objmodel/text/text_utils.h"

namespace {

constexpr auto kSameLetter = [](wchar_t a, wchar_t b) { return ToLowerAscii(a) == ToLowerAscii(b); };

CString MapCharacters(std::wstring_view text, wchar_t (*map)(wchar_t))
{
    std::wstring result(text);
    std::ranges::transform(result, result.begin(), map);
    return result;
}

template <class Unwanted>
std::wstring_view TrimIf(std::wstring_view text, Unwanted unwanted)
{
    while (!text.empty() && unwanted(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && unwanted(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

CString ToLowerAscii(std::wstring_view text)
{
    return MapCharacters(text, ToLowerAscii);
}

CString ToUpperAscii(std::wstring_view text)
{
    return MapCharacters(text, ToUpperAscii);
}

bool EqualsNoCase(std::wstring_view a, std::wstring_view b)
{
    return std::ranges::equal(a, b, kSameLetter);
}

std::wstring_view Trim(std::wstring_view text)
{
    return TrimIf(text, IsWhiteSpace);
}

std::wstring_view Trim(std::wstring_view text, std::wstring_view characters)
{
    return TrimIf(text, [characters](wchar_t c) { return characters.find(c) != characters.npos; });
}

std::optional<std::wstring_view> TextBetween(std::wstring_view text, wchar_t open, wchar_t close)
{
    const std::size_t first = text.find(open);
    const std::size_t last = first == text.npos ? first : text.find(close, first + 1);
    if (last == text.npos)
        return std::nullopt;
    return text.substr(first + 1, last - first - 1);
}

int SplitString(std::vector<CString>& out, std::wstring_view text, std::wstring_view separator, bool sortNumerically)
{
    if (text.empty() || separator.empty())
        return 0;
    std::vector<CString> parts;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start)
            parts.emplace_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    if (sortNumerically)
        std::ranges::stable_sort(parts, CompareAsNumbers);
    out = std::move(parts);
    return static_cast<int>(out.size());
}

std::vector<CString> SplitString(std::wstring_view text, std::wstring_view separator)
{
    std::vector<CString> parts;
    SplitString(parts, text, separator, /*sortNumerically=*/false);
    return parts;
}

int JoinStrings(CString& out, const std::vector<CString>& parts, std::wstring_view separator)
{
    std::wstring joined;
    for (const CString& part : parts)
        joined.append(&part == parts.data() ? std::wstring_view() : separator).append(part.GetView());
    out = joined;
    return static_cast<int>(parts.size());
}

bool CompareAsNumbers(const CString& a, const CString& b)
{
    return TextToDouble(a) < TextToDouble(b);
}

int FindWildcard(std::wstring_view text, std::wstring_view mask, int start)
{
    std::size_t position = std::max(start, 0);
    if (mask.empty() || position >= text.size())
        return -1;

    int first = -1;
    while (!mask.empty()) {
        bool adjacent = false;
        for (; mask.starts_with(L'?') || mask.starts_with(L'*'); mask.remove_prefix(1)) {
            adjacent = mask.front() == L'?';
            position += adjacent;
        }
        const std::wstring_view segment = mask.substr(0, mask.find_first_of(L"?*"));
        mask.remove_prefix(segment.size());
        if (position + segment.size() > text.size())
            return -1;

        const std::size_t found =
            std::search(text.begin() + position, text.end(), segment.begin(), segment.end(), kSameLetter) -
            text.begin();
        if (found + segment.size() > text.size() || (adjacent && found != position))
            return -1;
        if (first < 0)
            first = static_cast<int>(found);
        position = found + segment.size();
    }
    return first;
}

bool IsReservedViewName(std::wstring_view name)
{
    return name == L"GOST" || (name.size() == 2 && name[0] == L'#' && name[1] >= L'1' && name[1] <= L'5');
}
