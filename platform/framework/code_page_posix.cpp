#include "platform/framework/code_page.h"

namespace {

/// Code page 1251 from 0x80 on.
constexpr std::wstring_view kUpperHalf =
    L"ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—\x98™љ›њќћџ\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї°±Ііґµ¶·ё№є»јЅѕї"
    L"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя";
static_assert(kUpperHalf.size() == 0x80);

struct LetterRange {
    wchar_t upper;
    wchar_t lower;
    int count;
};
constexpr LetterRange kLetters[] = {{L'A', L'a', 26}, {L'А', L'а', 32}, {L'Ѐ', L'ѐ', 16}};

CString ChangeCase(std::wstring_view text, wchar_t LetterRange::*from, wchar_t LetterRange::*to)
{
    std::wstring result(text);
    for (wchar_t& c : result)
        for (const LetterRange& range : kLetters)
            if (c >= range.*from && c < range.*from + range.count)
                c += range.*to - range.*from;
    return result;
}

} // namespace

void ToWide(std::string_view ansi, std::wstring& wide)
{
    wide.clear();
    for (const unsigned char c : ansi)
        wide += c < 0x80 ? static_cast<wchar_t>(c) : kUpperHalf[c - 0x80];
}

CString ToWide(std::string_view ansi)
{
    std::wstring wide;
    ToWide(ansi, wide);
    return wide;
}

CStringA ToAnsi(std::wstring_view wide)
{
    std::string ansi;
    for (const wchar_t c : wide) {
        const std::size_t index = kUpperHalf.find(c);
        ansi += static_cast<char>(c < 0x80 ? c : index != kUpperHalf.npos ? 0x80 + index : '?');
    }
    return ansi;
}

CString ToLowerAllLetters(std::wstring_view text)
{
    return ChangeCase(text, &LetterRange::upper, &LetterRange::lower);
}

CString ToUpperAllLetters(std::wstring_view text)
{
    return ChangeCase(text, &LetterRange::lower, &LetterRange::upper);
}
