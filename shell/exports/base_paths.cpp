// The exports that tell where bases lie.

#include "objmodel/registry/databases.h"
#include "sdk/plotix.h"
#include "shell/application/app.h"

__declspec(dllexport) CString __stdcall pxGetBaseID(const CString& libraryPath)
{
    return RunExport(CString(), [&] { return db::cDatabases::GetLibraryBaseId(libraryPath); });
}

__declspec(dllexport) CString __stdcall pxGetBasePath(const CString& baseId)
{
    return RunExport(CString(), [&] { return db::Databases().GetLibraryPath(baseId); });
}

__declspec(dllexport) bool __stdcall pxUpdateBasePath(const CString& libraryPath)
{
    return RunExport(false, [&] {
        if (const CString id = db::cDatabases::GetLibraryBaseId(libraryPath); !id.IsEmpty())
            db::Databases().RegisterBase(id, libraryPath);
        return !libraryPath.IsEmpty();
    });
}

__declspec(dllexport) CString __stdcall pxGetBaseDir()
{
    return RunExport(CString(), [] { return db::Databases().GetBasePath(); });
}
