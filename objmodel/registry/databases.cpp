#include "objmodel/registry/databases.h"

#include "objmodel/files/base_files.h"

namespace db {
namespace {

constexpr wchar_t kBasePathKey[] = L"BasePath";
constexpr std::wstring_view kBasePathMacro = L"{BasePath}";
constexpr std::wstring_view kFlagSuffix = L"[1]";

cDatabases g_databases;

} // namespace

cDatabases& Databases()
{
    return g_databases;
}

bool cDatabases::LoadList(const CString& file, const CString& section)
{
    m_baseFolder = MacroFolders().application;
    m_flagged.clear();
    m_modified = false;
    m_list.Open(file, section);
    const bool loaded = m_list.LoadWhole();
    if (loaded)
        ReadListEntries();

    // A query that needs no start-up may have loaded bases before there was a list. They are never loaded again, so
    // without an entry now they would find no fragments for as long as the library lives.
    for (int slot = 0; slot < GetCount(); ++slot)
        if (const cDatabase* base = GetAt(slot))
            RegisterLibraryOf(*base);
    return loaded;
}

void cDatabases::ReadListEntries()
{
    if (variant folder; m_list.Get(folder, kBasePathKey))
        m_baseFolder = folder.AsText();
    for (auto& [id, value] : m_list.GetValues()) {
        if (const CString entry = value.AsText(); entry.EndsWith(kFlagSuffix) && id != kBasePathKey) {
            value.SetText(entry.Left(entry.GetLength() - kFlagSuffix.size()));
            m_flagged.insert(id);
        }
    }
}

bool cDatabases::SaveList()
{
    // A library that was used without its start-up has loaded bases, but no list.
    if (!m_modified || m_list.GetFile().IsEmpty())
        return true;
    m_list.Set(kBasePathKey, m_baseFolder);

    // The suffixes belong to the file only.
    cIniSection stored = m_list;
    for (auto& [id, value] : stored.GetValues())
        if (m_flagged.contains(id))
            value.SetText(value.AsText() + kFlagSuffix);
    m_modified = !stored.Save();
    return !m_modified;
}

void cDatabases::SetBasePath(const CString& folder)
{
    m_baseFolder = folder;
    m_modified = true;
}

void cDatabases::MakeRelative(CString& path) const
{
    const int at = ToLowerAscii(path).Find(ToLowerAscii(m_baseFolder));
    if (at >= 0)
        path = path.Left(at) + kBasePathMacro + path.Mid(at + m_baseFolder.GetLength());
}

void cDatabases::RegisterBase(const CString& id, const CString& libraryPath)
{
    CString entry = libraryPath;
    MakeRelative(entry);
    m_list.Set(id, entry);
    m_modified = true;
}

CString cDatabases::GetLibraryPath(const CString& id) const
{
    variant entry;
    if (id.IsEmpty() || !m_list.GetNoCase(entry, id) || !entry.IsText())
        return {};
    CString path = entry.AsText();
    path.Replace(kBasePathMacro, m_baseFolder);
    return path;
}

CString cDatabases::GetEdbPath(const CString& id) const
{
    return FindEdbFile(GetLibraryPath(id));
}

double cDatabases::GetEntryFlag(const CString& id) const
{
    return m_flagged.contains(id) ? kFlagged : kNotFlagged;
}

CString cDatabases::ReadBaseId(const CString& edbPath)
{
    return ReadDeclaredBaseId(edbPath, LetterCase::Lower);
}

CString cDatabases::GetLibraryBaseId(const CString& libraryPath)
{
    return ReadBaseId(FindEdbFile(libraryPath));
}

cDatabase* cDatabases::LoadBase(const CString& edbPath, iReadProgress* progress)
{
    auto read = std::make_unique<cDatabase>();
    if (!read->Read(edbPath, progress))
        return nullptr;
    cDatabase* base = GetAt(Add(std::move(read)));
    RegisterLibraryOf(*base);
    return base;
}

void cDatabases::RegisterLibraryOf(const cDatabase& base)
{
    if (const CString library = FindLibraryFile(base.GetPath().GetFullPath()); !library.IsEmpty())
        RegisterBase(base.GetId(), library);
}

cDatabase* cDatabases::FindOrLoad(const CString& edbPath, bool load, iReadProgress* progress)
{
    if (edbPath.IsEmpty())
        return nullptr;
    cDatabase* held = FindById(ReadBaseId(edbPath));
    return held || !load ? held : LoadBase(edbPath, progress);
}

cDatabase* cDatabases::GetBaseById(const CString& id, bool load)
{
    return FindOrLoad(GetEdbPath(id), load);
}

cDatabase* cDatabases::GetBaseByLibrary(const CString& libraryPath, bool load, iReadProgress* progress)
{
    return FindOrLoad(FindEdbFile(libraryPath), load, progress);
}

bool cDatabases::Remove(const cDatabase* base)
{
    for (int slot = 0; slot < GetCount(); ++slot)
        if (base && GetAt(slot) == base)
            return DeleteAt(slot);
    return false;
}

} // namespace db
