/*
 * Each search tries the same folder first with the extension exchanged, and then the one other
 * place: a folder deeper for the base, a folder up for the library.
 */
#include "objmodel/files/base_files.h"

#include "objmodel/files/file_system.h"

namespace {

CString IfExists(const cPath& path)
{
    return cFileSystem::Exists(path) ? path.GetFullPath() : CString();
}

} // namespace

CString FindEdbFile(const CString& libraryPath, LetterCase letterCase)
{
    cPath path(libraryPath, letterCase);
    if (path.IsEmpty())
        return {};
    path.SetExtension(L"edb");
    if (cFileSystem::Exists(path))
        return path.GetFullPath();
    // From c:\lib\walls.vgl this leads to c:\lib\walls\walls.edb. Without a folder the name stands
    // alone, so that no backslash comes first.
    path.SetFolder(path.GetFolder().IsEmpty() ? path.GetName() : path.GetFolder() + L'\\' + path.GetName());
    return IfExists(path);
}

CString FindLibraryFile(const CString& edbPath)
{
    cPath path(edbPath);
    if (path.IsEmpty())
        return {};
    path.SetExtension(L"vgl");
    if (cFileSystem::Exists(path))
        return path.GetFullPath();
    const int parentEnd = path.GetFolder().ReverseFind(L'\\');
    if (parentEnd < 0)
        return {};
    // Here c:\lib\walls\walls.edb leads to c:\lib\walls.vgl.
    path.SetFolder(path.GetFolder().Left(parentEnd));
    return IfExists(path);
}
