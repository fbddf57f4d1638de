/*
 * Brackets the library's life: OLE starts before the base class, and the list of bases is saved
 * before the host connection goes.
 */
#include "shell/application/app.h"

#include "objmodel/registry/databases.h"
#include "shell/application/vardel.h"

#include <ole2.h>

bool CpxApp::InitInstance()
{
    OleInitialize(nullptr);
    return cCommonApp::InitInstance();
}

int CpxApp::ExitInstance()
{
    Guarded([] { db::Databases().SaveList(); });
    if (!IsProcessEnding())
        ulm::cVardel::Get().Release();
    return cCommonApp::ExitInstance();
}
