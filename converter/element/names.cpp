/*
 * Splits and converts names by plain text search. The functions share no state, and a name of
 * unexpected form yields a fallback value instead of an error.
 */
#include "converter/element/names.h"

#include "converter/services/log.h"
#include "platform/framework/code_page.h"

cSizeIdentifier SplitSizeIdentifier(const CString& identifier)
{
    const int first = identifier.Find(L'#');
    if (first < 0)
        return {identifier};
    const int second = identifier.Find(L'#', first + 1);
    if (second < 0) {
        Log(L"Неверный идентификатор типоразмера: " + identifier);
        return {identifier.Left(first)};
    }
    // Only the first two marks split, so A#B#C#D gives A, B and C#D.
    return {identifier.Left(first), identifier.Mid(first + 1, second - first - 1), identifier.Mid(second + 1)};
}

std::vector<CString> SplitFolderPath(const CString& path)
{
    if (path.IsEmpty())
        return {};
    std::vector<CString> levels;
    int start = 0;
    // A level has at least one character, so a bar at its start belongs to its name.
    for (int bar = path.Find(L'|'); bar > 0; bar = path.Find(L'|', start + 1)) {
        levels.push_back(path.Mid(start, bar - start));
        // After a cut the search skips the next level's first character, so a||b gives a and |b.
        start = bar + 1;
    }
    levels.push_back(path.Mid(start));
    return levels;
}

int GetProjectionStyleNumber(const CString& projectionName)
{
    constexpr int kOtherStyle = 7;
    const wchar_t digit = projectionName[1];
    // Only a name of two characters can give its digit: #4 gives 4, while #12 fails on the length
    // and #0 on the range, so both give 7.
    return projectionName.GetLength() == 2 && digit >= L'1' && digit <= L'6' ? digit - L'0' : kOtherStyle;
}

CString CapitalizeFirstLetter(const CString& text)
{
    return ToUpperAllLetters(text.Left(1)) + text.Mid(1);
}
