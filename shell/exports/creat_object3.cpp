#include "shell/exports/creat_object3.h"

#include "objdialog/reply/create_reply.h"
#include "objmodel/files/file_system.h"
#include "objmodel/placed/object.h"
#include "objmodel/registry/databases.h"

namespace {

/// A row's key is "base|path|folder|control value|", where a base without a name and an empty path are left out.
const db::cRecord* FindByTreeKey(const db::cDatabase& base, std::wstring_view key)
{
    const CString root = base.name.IsEmpty() ? CString() : base.name + L'|';
    if (!key.starts_with(root) || !key.ends_with(L'|'))
        return nullptr;
    key.remove_prefix(root.GetLength());

    for (const auto& table : base.tables) {
        for (const auto& folder : table->folders) {
            const CString prefix = folder->GetFullName() + L'|';
            if (folder->name.IsEmpty() || !key.starts_with(prefix) || std::ssize(key) == prefix.GetLength())
                continue;
            const std::wstring_view rest = key.substr(prefix.GetLength());
            if (const db::cRecord* row = folder->FindRecordByControlValue(rest.substr(0, rest.size() - 1)))
                return row;
        }
    }
    return nullptr;
}

} // namespace

bool CCreatObject3::Prepare(px::cCreate3* request)
{
    Open({}, {});
    m_request = request;
    return m_request && Fill(FindBase());
}

const db::cDatabase* CCreatObject3::FindBase()
{
    for (const CString& libraryPath : m_request->basePaths)
        if (const db::cDatabase* base = MatchInBase(libraryPath))
            return base;
    return nullptr;
}

const db::cDatabase* CCreatObject3::MatchInBase(const CString& libraryPath)
{
    if (!cFileSystem::Exists(cPath(libraryPath)))
        return nullptr;
    const db::cDatabase* base = db::Databases().GetBaseByLibrary(libraryPath, /*load=*/true);
    const db::cRecord* row = base ? FindByTreeKey(*base, m_request->selectedPath) : nullptr;
    if (!row)
        return nullptr;
    m_object->InitFromRecord(row);
    return base;
}

bool CCreatObject3::Fill(const db::cDatabase* base)
{
    if (!base)
        return false;
    std::vector<CString> basePaths = std::move(m_request->basePaths);
    const CString selectedPath = m_request->selectedPath;
    m_request->Clear();
    m_request->basePaths = std::move(basePaths);
    m_request->selectedPath = selectedPath;
    FillCreateReply(*m_request, *m_object, *base);
    return true;
}
