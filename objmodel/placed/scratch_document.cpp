#include "objmodel/placed/scratch_document.h"

#include "objmodel/placed/host_document.h"
#include "platform/vardel/api2d.h"

#include <algorithm>
#include <vector>

namespace {

/// More than one when another library calls us while the object dialog is open.
std::vector<HostRef> g_openDocuments;

} // namespace

std::unique_ptr<cScratchDocument> cScratchDocument::Open(std::wstring_view name, Updates updates)
{
    std::unique_ptr<cScratchDocument> scratch(new cScratchDocument);
    const cDocumentRecord record(name);
    const HostRef document = OpenHostDocument(&record);
    if (document == 0 || document == scratch->m_previous)
        return nullptr;
    scratch->m_document = document;
    g_openDocuments.push_back(document);

    if (GetActiveDocument2D() != document && !ActivateDocument(document))
        return nullptr;
    if (updates == Updates::Suspended) {
        SetDocumentUpdates(0);
        scratch->m_updatesSuspended = true;
    }
    return scratch;
}

bool cScratchDocument::IsCurrent()
{
    return std::ranges::find(g_openDocuments, GetActiveDocument2D()) != g_openDocuments.end();
}

cScratchDocument::cScratchDocument() : m_previous(GetActiveDocument2D()) {}

cScratchDocument::~cScratchDocument()
{
    if (m_document == 0)
        return;
    std::erase(g_openDocuments, m_document);
    if (m_updatesSuspended)
        SetDocumentUpdates(1);
    CloseHostDocument(m_document);
    ActivateDocument(m_previous);
}
