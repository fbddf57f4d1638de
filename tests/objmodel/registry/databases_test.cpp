/*
 * Exercises the registry of databases on real files in a temporary folder. A list file maps names
 * to library paths, a library leads to the base beside it, and a base that has been loaded is
 * found again by its identifier. The tests follow that path from reading and saving the list, over
 * loading and removing bases, to reading the identifier out of a base file.
 */
#include "objmodel/registry/databases.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"

namespace {

class Registry : public testing::Test {
protected:
    // The second folder is the one that {DSPath} leads to in LoadList, so it has to be set before
    // a list is loaded. The first serves as base path when no list could be read.
    Registry() { MacroFolders() = {m_folder.Path(), m_folder / L"data"}; }

    bool LoadList() { return m_bases.LoadList(L"{DSPath}\\plotix.libs", L"Libs"); }
    CString ListFile() const { return ReadTextFile(m_folder / L"data\\plotix.libs"); }

    /// Gives the fragment library's path.
    CString WriteBase(const CString& name, const CString& id) const
    {
        // Base and library share folder and name, which is how the one is found from the other.
        m_folder.Write(name + L".edb", L"[ID]\nBASE_ID=" + id + L"\n[END]\n[DATA_0]\n[END]");
        return m_folder.Write(name + L".vgl", L"");
    }

    TempFolder m_folder;
    db::cDatabases m_bases;
};

} // namespace

TEST_F(Registry, KeepsTheListsEntriesAndFlags)
{
    const CString list = L"[Libs]\nBasePath=\"C:\\Bases\"\nwalls=\"{BasePath}\\w.vgl[1]\"\nnumber=5\n";
    m_folder.Write(L"data\\plotix.libs", list);
    ASSERT_TRUE(LoadList());
    // Keys are found in either case, and the trailing [1] is cut from the path and given as the
    // flag 1.0. A number is no path, so its entry gives an empty one and the flag 2.0.
    EXPECT_EQ(m_bases.GetLibraryPath(L"WALLS"), L"C:\\Bases\\w.vgl");
    EXPECT_EQ(m_bases.GetLibraryPath(L"number"), L"");
    EXPECT_EQ(m_bases.GetEntryFlag(L"walls"), 1.0);
    EXPECT_EQ(m_bases.GetEntryFlag(L"number"), 2.0);

    // The second round registers the same base again, so a doubled entry would show. The path
    // begins with the base path in other letter case and is still written as {BasePath}.
    for (int save = 0; save < 2; ++save) {
        m_bases.RegisterBase(L"doors", L"c:\\bases\\Doors\\d.vgl");
        ASSERT_TRUE(m_bases.SaveList());
        EXPECT_EQ(ListFile(), list + L"doors=\"{BasePath}\\Doors\\d.vgl\"\n");
        EXPECT_EQ(m_bases.GetLibraryPath(L"walls"), L"C:\\Bases\\w.vgl");
    }
}

TEST_F(Registry, WritesOnlyAListThatWasOpenedAndChanged)
{
    // With no list opened there is no file to write to, and saving still counts as a success.
    db::cDatabases unopened;
    unopened.SetBasePath(L"x");
    EXPECT_TRUE(unopened.SaveList());

    // Loading fails as the file is missing, but its path is kept: an unchanged list writes
    // nothing, and the first change creates the file.
    EXPECT_FALSE(LoadList());
    EXPECT_EQ(m_bases.GetBasePath(), m_folder.Path());
    EXPECT_TRUE(m_bases.SaveList());
    EXPECT_EQ(ListFile(), L"");

    m_bases.SetBasePath(L"D:\\Базы");
    EXPECT_TRUE(m_bases.SaveList());
    EXPECT_EQ(ListFile(), L"[Libs]\nBasePath=\"D:\\Базы\"\n");
}

TEST_F(Registry, LoadsABaseOnceAndRegistersIt)
{
    LoadList();
    const CString library = WriteBase(L"walls", L"Walls");
    EXPECT_EQ(m_bases.GetBaseByLibrary(library, /*load=*/false), nullptr);
    const db::cDatabase* base = m_bases.GetBaseByLibrary(library, /*load=*/true);
    ASSERT_TRUE(base);
    EXPECT_EQ(m_bases.GetBaseById(L"WALLS"), base);
    EXPECT_EQ(m_bases.GetEdbPath(L"walls"), m_folder / L"walls.edb");

    EXPECT_TRUE(m_bases.Remove(base));
    // Removing empties slot 0 without moving later ones up. FindById only searches, whereas
    // GetBaseById loads the base again from its registered library, into slot 1.
    EXPECT_FALSE(m_bases.Remove(nullptr) || m_bases.FindById(L"Walls") || m_bases.GetAt(0));
    base = m_bases.GetBaseById(L"Walls");
    EXPECT_TRUE(base && base == m_bases.GetAt(1));

    EXPECT_TRUE(m_bases.FindOrLoad(m_folder.Write(L"alone.edb", L"[DATA_0]"), /*load=*/true));
    EXPECT_EQ(m_bases.GetLibraryPath(L"alone"), L"");
    EXPECT_FALSE(m_bases.FindOrLoad(m_folder.Write(L"broken.edb", L"nothing"), /*load=*/true));
    // The emptied slot counts too: slot 0, the reloaded walls and alone make three, and the broken
    // file adds none.
    EXPECT_EQ(m_bases.GetCount(), 3);
}

TEST_F(Registry, ReadsAnIdentifierFromTheTopOfAFileOnly)
{
    // Comments are skipped, and the search ends at [END] or at a section other than [ID]. Without
    // an identifier the file name in lower case stands in, so Name.edb gives name.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"// BASE_ID=no\n/*\nBASE_ID=no\n*/\n[ID]\nBASE_ID=Yes", L"Yes"},
        {L"BASE_ID=Top", L"Top"},
        {L"[ID]\n[END]\nBASE_ID=no", L"name"},
        {L"[OTHER]\nBASE_ID=no", L"name"},
    };
    for (const auto& [text, id] : cases)
        EXPECT_EQ(db::cDatabases::ReadBaseId(m_folder.Write(L"Name.edb", text)), id);
    EXPECT_EQ(db::cDatabases::ReadBaseId(m_folder / L"Missing.edb"), L"missing");
    EXPECT_EQ(db::cDatabases::GetLibraryBaseId(m_folder / L"Missing.vgl"), L"");
}
