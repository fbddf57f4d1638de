/*
 * Turns free text and model paths into flat file names by plain replacement.
 */
#include "converter/workfolder/file_names.h"

#include "objmodel/text/text_utils.h"
#include "platform/framework/code_page.h"

CString EscapeFileName(CString text, bool keepBars)
{
    static constexpr std::pair<std::wstring_view, std::wstring_view> kEscapes[] = {
        {L"\\", L"_bsl_"}, {L"/", L"_slash_"}, {L"*", L"_star_"},  {L"?", L"_quest_"},
        {L"<", L"_less_"}, {L">", L"_more_"},  {L":", L"_colon_"}, {L"\"", L"_quot_"},
    };
    // No replacement word contains a character from the table, so the order of the entries does
    // not matter. "A/B|C" ends as "A_slash_B~C", or as "A_slash_B|C" with the bars kept.
    for (const auto& [character, word] : kEscapes)
        text.Replace(character, word);
    if (!keepBars)
        text.Replace(L'|', L'~');
    return text;
}

CString MakeModelCopyName(const CString& modelPath)
{
    constexpr std::wstring_view kLibraries = L"\\libs\\";
    constexpr int kDriveLength = 3;

    CString name = ToLowerAllLetters(Trim(modelPath));
    if (name.IsEmpty())
        return name;
    // A slash that stayed in the name would lead the copy out of the work folder.
    name.Replace(L'/', L'\\');
    // "D:\Base\Libs\Doors\A.m3d" becomes "doors~a.m3d.vpm". Without a libs folder only the drive
    // is cut off: "C:\Models\A.m3d" becomes "models~a.m3d.vpm".
    const int libraries = name.Find(kLibraries);
    name = name.Mid(libraries >= 0 ? libraries + static_cast<int>(kLibraries.size()) : kDriveLength);
    name.Replace(L'\\', L'~');
    return name + L".vpm";
}
