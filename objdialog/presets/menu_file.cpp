#include "objdialog/presets/menu_file.h"

#include "objmodel/text/text_utils.h"
#include "platform/framework/format.h"
#include "platform/framework/text_file.h"

namespace {

constexpr int kMaxNesting = 1000;

/// Reads up to the menu's header line, whose title becomes the root's name.
bool FindHeader(CTextFile& file, cStringTree& root, int menuNumber)
{
    const CString key = Format(L" %i ", menuNumber);
    while (const auto read = file.ReadLine()) {
        const std::wstring_view line = Trim(*read);
        if (!line.starts_with(L"MENU ") || line.find(key.GetView()) == line.npos)
            continue;
        if (const size_t quote = line.find(L'\''); quote != line.npos)
            root.name = line.substr(quote + 1);
        return true;
    }
    return false;
}

/// Reads into `node` until the END of its level or of the file. `depth` counts the open BEGINs across all calls;
/// `nesting` counts the calls themselves, since a POPUP need not be followed by a BEGIN. False when they are too many.
bool ParseMenuBlock(cStringTree& node, CTextFile& file, int& depth, int nesting)
{
    if (nesting > kMaxNesting)
        return false;

    while (const auto read = file.ReadLine()) {
        const std::wstring_view line = Trim(*read);
        const auto name = TextBetween(line, L'"', L'"');
        if (line.starts_with(L"BEGIN")) {
            ++depth;
        } else if (line.starts_with(L"END")) {
            --depth;
            break;
        } else if (line.starts_with(L"POPUP")) {
            if (!ParseMenuBlock(node.Add(name.value_or(L"")), file, depth, nesting + 1))
                return false;
        } else if (line.starts_with(L"MENUITEM") && name) {
            node.Add(*name);
        }
    }
    return true;
}

} // namespace

bool ReadMenu(CTextFile& file, cStringTree& root, int menuNumber)
{
    if (!FindHeader(file, root, menuNumber))
        return true;
    int depth = 0;
    return ParseMenuBlock(root, file, depth, 0) && depth <= 0;
}

bool ReadMenuFile(const CString& path, cStringTree& root, int menuNumber)
{
    CTextFile file;
    return !path.IsEmpty() && file.Open(path) && ReadMenu(file, root, menuNumber);
}
