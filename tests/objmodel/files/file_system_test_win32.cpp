/*
 * Exercises cFileSystem and the free functions that pair and copy files, against real files in a
 * folder on disk. Tests go through the fixture's m_folder: Write puts the input there, At turns a
 * relative name into a cPath, and Exists asks cFileSystem about the outcome. Return values are
 * checked together with what is left on disk, because some calls also return false when there was
 * simply nothing to do. The link test additionally needs Wine and a Unix ln command.
 */
#include "objmodel/files/base_files.h"
#include "objmodel/files/file_system.h"
#include "platform/framework/code_page.h"
#include "platform/framework/file.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"

namespace {

class FileSystem : public testing::Test {
protected:
    cPath At(std::wstring_view name) const { return cPath(m_folder / name); }
    bool Exists(std::wstring_view name) const { return cFileSystem::Exists(At(name)); }

    TempFolder m_folder;
};

/// Wine shows a Unix link as a reparse point, but cannot make one itself.
bool MakeUnixLink(const CString& folder, const std::string& target, const std::string& name)
{
    // Wine's kernel32 exports this function, which turns a Windows path into the Unix path that ln
    // needs.
    const auto unixName = reinterpret_cast<char* (*)(const wchar_t*)>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
    std::string command = "/bin/ln -s " + target + " \"" + unixName(folder.GetString()) + "/" + name + '"';
    STARTUPINFOA startup{};
    PROCESS_INFORMATION process{};
    CreateProcessA("Z:\\bin\\ln", command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process);
    // The process runs on its own, so its result is polled for up to 500 * 20 ms, about 10
    // seconds. The target must be a folder, or IsFolder never becomes true.
    for (int wait = 0; wait < 500; ++wait, Sleep(20))
        if (cFileSystem::IsFolder(cPath::Join(folder, ToWide(name))))
            return true;
    return false;
}

} // namespace

TEST_F(FileSystem, CreatesAChainOnceAndKnowsFoldersFromFiles)
{
    EXPECT_TRUE(cFileSystem::CreateFolderChain(At(L"а\\б")));
    // False here means that nothing had to be made; the chain is still there.
    EXPECT_FALSE(cFileSystem::CreateFolderChain(At(L"а\\б")));
    m_folder.Write(L"а\\f.txt", L"");

    EXPECT_TRUE(cFileSystem::IsFolder(At(L"а\\б")));
    EXPECT_FALSE(cFileSystem::IsFolder(At(L"а\\f.txt")));
    // A trailing backslash leaves the path without a file name, and such a path does not count as
    // existing even though the folder does.
    EXPECT_FALSE(Exists(L"а\\б\\"));
    EXPECT_TRUE(cFileSystem::DeleteFile(At(L"а\\f.txt")));
    EXPECT_FALSE(Exists(L"а\\f.txt"));
}

TEST_F(FileSystem, ANetworkPathKeepsItsBackslashes)
{
    // A device path begins like a network path, and is one that a test can reach.
    EXPECT_TRUE(cFileSystem::CreateFolderChain(cPath(LR"(\\.\)" + m_folder / L"a\\b")));
    EXPECT_TRUE(Exists(L"a\\b"));
}

TEST_F(FileSystem, ListsAFolder)
{
    for (const wchar_t* name : {L"d\\.hidden", L"d\\b.txt", L"d\\sub\\c"})
        m_folder.Write(name, L"");
    std::vector<CString> found;
    cFileSystem search;
    cPath entry;
    // Without a FindFirst before it, FindNext must give an empty path, the same sign that ends the
    // loop below.
    EXPECT_TRUE(search.FindNext(entry).IsEmpty());
    for (search.FindFirst(entry, At(L"d")); !entry.IsEmpty(); search.FindNext(entry))
        found.push_back(entry.GetFullPath().Mid(m_folder.Path().GetLength()));
    EXPECT_THAT(found, testing::UnorderedElementsAre(L"\\d\\.hidden", L"\\d\\b.txt", L"\\d\\sub"));
}

TEST_F(FileSystem, DeletesATreeAndNothingBesideIt)
{
    // The sibling tree.git is a trap: joining "tree" and ".git" without a backslash would delete
    // it in place of tree\.git.
    for (const wchar_t* name : {L"tree\\.git", L"tree\\a\\b\\c.txt", L"tree\\locked", L"tree.git"})
        m_folder.Write(name, L"x");

    CFile open;
    // A file held open cannot be deleted, so the first attempt has to report failure; after Close
    // the same call succeeds.
    ASSERT_TRUE(open.Open(m_folder / L"tree\\locked"));
    EXPECT_FALSE(cFileSystem::DeleteFolderTree(At(L"tree")));
    open.Close();
    EXPECT_TRUE(cFileSystem::DeleteFolderTree(At(L"tree")));
    EXPECT_FALSE(Exists(L"tree"));
    EXPECT_TRUE(Exists(L"tree.git"));
    EXPECT_FALSE(cFileSystem::DeleteFolderTree(cPath()));
}

TEST_F(FileSystem, DoesNotFollowALinkOutOfTheTree)
{
    m_folder.Write(L"outside\\precious.txt", L"x");
    m_folder.Write(L"tree\\file", L"x");
    // The target is relative to the link's own folder, so ../outside leads from tree to its
    // neighbour.
    ASSERT_TRUE(MakeUnixLink(m_folder / L"tree", "../outside", "link"));
    ASSERT_TRUE(Exists(L"tree\\link\\precious.txt"));

    // The link is tried both as the root of the deletion, with a trailing backslash, and as an
    // entry met inside the tree.
    cFileSystem::DeleteFolderTree(At(L"tree\\link\\"));
    cFileSystem::DeleteFolderTree(At(L"tree"));
    EXPECT_TRUE(Exists(L"outside\\precious.txt"));
}

TEST_F(FileSystem, PairsABaseWithItsLibrary)
{
    const CString library = m_folder.Write(L"walls.vgl", L"");
    EXPECT_EQ(FindEdbFile(library), L"");

    const CString inFolder = m_folder.Write(L"walls\\walls.edb", L"");
    EXPECT_EQ(FindEdbFile(m_folder / L"WALLS.vgl"), inFolder);
    EXPECT_EQ(FindEdbFile(m_folder / L"Walls.vgl", LetterCase::Keep), m_folder / L"Walls\\Walls.edb");
    EXPECT_EQ(FindLibraryFile(inFolder), library);

    // With both walls.edb and walls\walls.edb present, the one beside the library wins.
    const CString beside = m_folder.Write(L"walls.edb", L"");
    EXPECT_EQ(FindEdbFile(library), beside);
    EXPECT_EQ(FindLibraryFile(beside), library);
    EXPECT_EQ(FindLibraryFile(m_folder / L"doors.edb"), L"");
}

TEST_F(FileSystem, CopiesADefaultFileOnlyWhenItIsMissing)
{
    MacroFolders() = {m_folder / L"app", m_folder / L"new\\data"};
    EXPECT_FALSE(CopyFileIfMissing(L"{DSPath}\\a.ini", L"{AppPath}\\"));
    m_folder.Write(L"app\\a.ini", L"first");
    // The target folder new\data does not exist yet, so the copy has to create it.
    EXPECT_TRUE(CopyFileIfMissing(L"{DSPath}\\a.ini", L"{AppPath}\\"));
    m_folder.Write(L"app\\a.ini", L"second");
    EXPECT_FALSE(CopyFileIfMissing(L"{DSPath}\\a.ini", L"{AppPath}\\"));
    EXPECT_EQ(ReadTextFile(m_folder / L"new\\data\\a.ini"), L"first");
}
