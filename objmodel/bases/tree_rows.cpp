#include "objmodel/bases/tree_rows.h"

#include "objmodel/text/text_utils.h"
#include "platform/framework/format.h"

#include <set>

namespace db {

void cTreeRows::Add(std::wstring_view line)
{
    constexpr std::size_t kFirstView = 3;
    const std::vector<CString> parts = SplitString(line, L"#");
    if (parts.size() < kFirstView)
        return;

    cTreeRow& row = m_rows.emplace_back(cTreeRow{m_rows.size(), parts[0], parts[1], parts[2], {}});
    m_byId.emplace(row.id, &row);
    if (parts.size() > kFirstView && row.id != row.parent) {
        row.views.assign(parts.begin() + kFirstView, parts.end() - 1);
        cTableRows& table = m_byTable[parts.back()];
        table.byName.emplace(row.name, &row);
        table.answers.clear();
    }
}

const cTreeRow* cTreeRows::FindFolderRow(int table, const CString& key) const
{
    const auto rows = m_byTable.find(Format(L"DATA_%i", table));
    if (rows == m_byTable.end())
        return nullptr;

    const auto [answer, isNew] = rows->second.answers.emplace(key, nullptr);
    const cTreeRow*& first = answer->second;
    const auto& byName = rows->second.byName;
    if (isNew)
        for (auto at = byName.lower_bound(key); at != byName.end() && at->first.StartsWith(key); ++at)
            if (!first || at->second->order < first->order)
                first = at->second;
    return first;
}

CString cTreeRows::GetPath(const cTreeRow& row) const
{
    std::vector<CString> names;
    std::set<const cTreeRow*> seen = {&row};
    for (auto parent = m_byId.find(row.parent); parent != m_byId.end() && seen.insert(parent->second).second;
         parent = m_byId.find(parent->second->parent))
        names.push_back(parent->second->name);

    std::ranges::reverse(names);
    CString path;
    JoinStrings(path, names, L"|");
    return path;
}

} // namespace db
