/*
 * Turns a base's folders into a text tree and finds a folder again from the text of a leaf. Both
 * directions rely on the key built in MakeOutline, table|name|position, so its format must change
 * in both at once.
 */
#include "objdialog/object/base_outline.h"

#include "objmodel/text/text_utils.h"
#include "objmodel/values/literals.h"
#include "platform/framework/format.h"

namespace {

void AddLeaf(cStringTree& root, const CString& path, const CString& key)
{
    const std::vector<CString> levels = SplitString(path, L"|");
    if (levels.empty() && !path.IsEmpty())
        return;

    cStringTree* node = &root;
    for (const CString& level : levels) {
        cStringTree* child = node->Find(level);
        node = child ? child : &node->Add(level);
    }
    node->Add(key);
}

} // namespace

cStringTree MakeOutline(const db::cDatabase& base)
{
    cStringTree root(base.name);
    for (int table = 0; table < std::ssize(base.tables); ++table) {
        const auto& folders = base.tables[table]->folders;
        for (int position = 0; position < std::ssize(folders); ++position) {
            const db::cFolder& folder = *folders[position];
            // Positions count the unnamed folders too, so a key indexes the folders directly: an
            // unnamed folder followed by Bolt gives 0|Bolt|1 in table 0.
            if (!folder.name.IsEmpty())
                AddLeaf(root, folder.path, Format(L"%i|%s|%i", table, folder.name, position));
        }
    }
    return root;
}

const db::cFolder* FindOutlineFolder(const db::cDatabase& base, const CString& key)
{
    // The name in the middle may hold separators of its own.
    const int last = key.ReverseFind(L'|');
    // Text with fewer than two separators is no key. In 0|A|B|3 the first is at 1 and the last at
    // 5, so the position is read from index 6.
    if (last == key.Find(L'|'))
        return nullptr;

    const int table = TextToInt(key);
    if (!IsIndexInRange(table, base.tables))
        return nullptr;
    const auto& folders = base.tables[table]->folders;
    const int position = TextToInt(key.Mid(last + 1));
    return IsIndexInRange(position, folders) ? folders[position].get() : nullptr;
}
