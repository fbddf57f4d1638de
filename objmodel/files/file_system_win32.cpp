/*
 * Carries out file and folder operations through the Windows API and reports failure as false or
 * an empty path. One small owner of a system search underlies the lookups, the walk that empties a
 * folder before it is removed, and the search that an instance keeps between FindFirst and
 * FindNext. That search belongs to the instance, so two folders cannot be listed in turns through
 * the same one.
 */
#include "objmodel/files/file_system.h"

#include "objmodel/text/text_utils.h"

namespace {

CString WithBackslash(const CString& folder)
{
    return folder.EndsWith(L"\\") ? folder : folder + L'\\';
}

/// One search of the system, standing at an entry until it has run out.
class cFindHandle {
public:
    explicit cFindHandle(const CString& pattern) : m_handle(FindFirstFileW(pattern.GetString(), &m_entry)) {}
    ~cFindHandle() { Close(); }
    // A copy would close the same system handle a second time.
    cFindHandle(const cFindHandle&) = delete;
    cFindHandle& operator=(const cFindHandle&) = delete;

    bool HasEntry() const { return m_handle != INVALID_HANDLE_VALUE; }
    // The name and the attributes describe an entry only while HasEntry() is true.
    CString GetName() const { return m_entry.cFileName; }
    DWORD GetAttributes() const { return m_entry.dwFileAttributes; }
    bool IsDots() const { return GetName() == L"." || GetName() == L".."; }

    void Advance()
    {
        // The end of the folder and an error are treated alike: the search closes and HasEntry()
        // turns false, which ends the callers' loops.
        if (HasEntry() && !FindNextFileW(m_handle, &m_entry))
            Close();
    }

private:
    void Close()
    {
        // The member is reset as the handle is given up, so the destructor does nothing after a
        // search that has run out.
        if (HasEntry())
            FindClose(std::exchange(m_handle, INVALID_HANDLE_VALUE));
    }

    // Must stay declared before m_handle. Members are initialised in order of declaration, and the
    // initialiser of m_handle has the system fill this entry; the other way round, the braces
    // would clear it again.
    WIN32_FIND_DATAW m_entry{};
    HANDLE m_handle;
};

// The path serves as a search pattern, so one with * or ? is answered by its first match.
std::optional<DWORD> FindAttributes(const cPath& path)
{
    if (path.IsEmpty() || path.GetFullPath().EndsWith(L"\\"))
        return std::nullopt;
    const cFindHandle search(path.GetFullPath());
    return search.HasEntry() ? std::optional(search.GetAttributes()) : std::nullopt;
}

/// Works on the names that the system gave: as a cPath, a name could turn into another.
bool DeleteEntry(const CString& path, DWORD attributes)
{
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return ::DeleteFileW(path.GetString());
    // RemoveDirectoryW takes only an empty folder, so the contents go first. For a link the loop
    // is skipped and the link alone is removed. The search lives inside the loop statement and is
    // closed before the folder is removed.
    if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        for (cFindHandle search(path + L"\\*.*"); search.HasEntry(); search.Advance())
            if (!search.IsDots() && !DeleteEntry(path + L'\\' + search.GetName(), search.GetAttributes()))
                return false;
    return RemoveDirectoryW(path.GetString());
}

} // namespace

class cFileSystem::cSearch : public cFindHandle {
public:
    // The folder must be empty or end with a backslash, since the pattern and the names are
    // appended directly.
    explicit cSearch(const CString& folder) : cFindHandle(folder + L"*.*"), m_folder(folder) {}

    // Not cPath::Join, which would take a name such as ".git" for an extension of the folder.
    cPath GetPath() const { return HasEntry() ? cPath(m_folder + GetName()) : cPath(); }

private:
    CString m_folder;
};

// Both are defined here because unique_ptr needs the complete cSearch to destroy it.
cFileSystem::cFileSystem() = default;
cFileSystem::~cFileSystem() = default;

bool cFileSystem::Exists(const cPath& path)
{
    return FindAttributes(path).has_value();
}

bool cFileSystem::IsFolder(const cPath& path)
{
    return FindAttributes(path).value_or(0) & FILE_ATTRIBUTE_DIRECTORY;
}

bool cFileSystem::DeleteFile(const cPath& path)
{
    return ::DeleteFileW(path.GetFullPath().GetString());
}

bool cFileSystem::CreateFolderChain(const cPath& folder)
{
    bool created = false;
    // The loop adds a backslash after a segment, so the two that begin a network path are put in
    // front here.
    CString level = folder.GetFullPath().StartsWith(LR"(\\)") ? LR"(\\)" : L"";
    for (const CString& segment : SplitString(folder.GetFullPath(), L"\\")) {
        level += segment;
        // A failure does not stop the loop, because levels that exist already fail too. For c:\a\b
        // it tries c:, c:\a and c:\a\b, and the last answer counts.
        created = CreateDirectoryW(level.GetString(), nullptr);
        level += L'\\';
    }
    return created;
}

bool cFileSystem::DeleteFolderTree(const cPath& folder)
{
    // Before a trailing backslash, a link would count as the folder that it leads to.
    CString path = folder.GetFullPath();
    while (path.EndsWith(L"\\"))
        path = path.Left(path.GetLength() - 1);
    if (path.IsEmpty() || path.EndsWith(L":"))
        return false;

    // These are the attributes of a link itself, not of its target, which DeleteEntry relies on.
    const DWORD attributes = GetFileAttributesW(path.GetString());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           DeleteEntry(path, attributes);
}

cPath cFileSystem::FindFirst(cPath& out, const cPath& folder)
{
    // Replacing the old search closes its handle. An empty folder means the current one.
    m_search = std::make_unique<cSearch>(folder.IsEmpty() ? CString() : WithBackslash(folder.GetFullPath()));
    while (m_search->HasEntry() && m_search->IsDots())
        m_search->Advance();
    return out = m_search->GetPath();
}

cPath cFileSystem::FindNext(cPath& out)
{
    if (!m_search)
        return out = cPath();
    m_search->Advance();
    return out = m_search->GetPath();
}

bool CopyFileIfMissing(const CString& target, const CString& sourcePrefix)
{
    const cPath to(target);
    const cPath from(sourcePrefix + to.GetFileName());
    if (cFileSystem::Exists(to) || !cFileSystem::Exists(from))
        return false;
    // The result is ignored, as it is also false for a folder that exists; if the folder is still
    // missing, the copy fails.
    cFileSystem::CreateFolderChain(cPath(to.GetFolderPath()));
    return CopyFileW(from.GetFullPath().GetString(), to.GetFullPath().GetString(), /*bFailIfExists=*/FALSE);
}
