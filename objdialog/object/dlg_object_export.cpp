/*
 * Carries a request into the dialog and the user's choice back out through the same object.
 * UseRequest keeps the pointer, LoadFromRequest puts its bases and selection into the tree, and
 * FillExportStruct overwrites it with the result.
 */
#include "objdialog/object/dlg_object.h"

#include "objdialog/reply/create_reply.h"
#include "objmodel/placed/object.h"
#include "objmodel/registry/databases.h"

void cDlgObject::UseRequest(px::cCreate* request)
{
    Open({}, {});
    m_request = request;
    m_disableFlags = request->disableFlags;
}

bool cDlgObject::LoadFromRequest()
{
    if (!m_request)
        return false;
    for (const CString& library : m_request->basePaths) {
        if (!library.IsEmpty())
            AddBase(library, TVI_LAST);
    }
    // The bases must be in the tree before a path through them can be selected.
    m_tree.SelectPath(m_request->selectedPath);
    return true;
}

bool cDlgObject::FillExportStruct()
{
    if (!m_request)
        return false;
    m_request->Clear();
    const db::cDatabase* base = db::Databases().GetBaseById(m_object->GetBaseId());
    if (!base)
        return false;

    for (const CString& baseId : GetBaseIds())
        m_request->basePaths.push_back(db::Databases().GetLibraryPath(baseId));
    m_tree.GetItemPath(m_tree.GetSelectedItem(), m_request->selectedPath);
    FillCreateReply(*m_request, *m_object, *base);
    return true;
}
