/*
 * Takes paths apart into drive, folder, name and extension, and puts them together again in one
 * form. A cPath runs both steps when it is set and the second when a part changes, which keeps its
 * whole text in agreement with its parts. The macro folders are shared by the whole program and
 * are read at the moment of splitting, so they must be set before a path that uses them is built;
 * a later change does not reach existing paths.
 */
#include "objmodel/files/path.h"

#include "objmodel/text/text_utils.h"
#include "platform/framework/archive.h"

namespace {

constexpr std::wstring_view kLongPathPrefix = LR"(\\?\)";

cMacroFolders g_macroFolders;

} // namespace

cMacroFolders& MacroFolders()
{
    return g_macroFolders;
}

CString ExpandFolderMacros(CString path)
{
    if (path.Replace(L"{AppPath}", g_macroFolders.application) == 0)
        path.Replace(L"{DSPath}", g_macroFolders.data);
    return path;
}

// C:/Lib/Walls.VGL gives drive C, folder lib, name walls and extension vgl. The drive is cut off
// before the letters are lowered and keeps its case.
void SplitPath(const CString& path, CString& drive, CString& folder, CString& name, CString& extension,
               LetterCase letterCase)
{
    CString rest = ExpandFolderMacros(path);
    if (rest.StartsWith(kLongPathPrefix))
        rest = rest.Mid(kLongPathPrefix.size());

    drive.Empty();
    if (rest[1] == L':') {
        drive = rest.Left(1);
        rest = rest.Mid(2);
    }

    rest.Replace(L'/', L'\\');
    if (letterCase == LetterCase::Lower)
        rest = ToLowerAscii(rest);
    // Has to follow the exchange of slashes, so that a leading / is seen too. A single backslash
    // goes because ComposePath puts one after the drive; two mark a network path and stay.
    if (rest.GetLength() >= 2 && rest[0] == L'\\' && rest[1] != L'\\')
        rest = rest.Mid(1);

    const int backslash = rest.ReverseFind(L'\\');
    folder = rest.Left(backslash);
    rest = rest.Mid(backslash + 1);

    // Searched after the folder is cut off, so a period in a folder's name does not count. The
    // last period decides: a.tar.gz has the name a.tar.
    const int period = rest.ReverseFind(L'.');
    name = period < 0 ? rest : rest.Left(period);
    extension = period < 0 ? CString() : rest.Mid(period + 1);
}

void ComposePath(CString& whole, const CString& drive, const CString& folder, const CString& name,
                 const CString& extension)
{
    CString path;
    if (!drive.IsEmpty())
        path = drive + L":\\";
    if (!folder.IsEmpty())
        path += folder + L'\\';
    path += name;
    if (!extension.IsEmpty())
        path += L"." + extension;
    whole = path;
}

cPath cPath::Join(const CString& base, const CString& part)
{
    return cPath(part.StartsWith(L".") || base.EndsWith(L"\\") ? base + part : base + L'\\' + part);
}

void cPath::Set(const CString& path, LetterCase letterCase)
{
    SplitPath(path, m_drive, m_folder, m_name, m_extension, letterCase);
    ComposePath(m_whole, m_drive, m_folder, m_name, m_extension);
}

// The part must be a member of this object, since the whole is rebuilt from the members.
void cPath::SetPart(CString& part, const CString& text)
{
    part = text;
    ComposePath(m_whole, m_drive, m_folder, m_name, m_extension);
}

CString cPath::GetFileName() const
{
    CString fileName;
    ComposePath(fileName, {}, {}, m_name, m_extension);
    return fileName;
}

CString cPath::GetFolderPath() const
{
    CString folderPath;
    ComposePath(folderPath, m_drive, m_folder, {}, {});
    return folderPath;
}

CArchive& operator<<(CArchive& archive, const cPath& path)
{
    return archive << path.GetFullPath();
}

CArchive& operator>>(CArchive& archive, cPath& path)
{
    // Only the full text is stored; reading splits it anew, with the macros of that moment and in
    // lower case.
    path.Set(archive.Read<CString>());
    return archive;
}
