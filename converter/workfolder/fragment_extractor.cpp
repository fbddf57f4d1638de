/*
 * Finds a library fragment through a lookup tied to a scratch document, opens it, moves its
 * dimensions, and writes the check file and then the fragment itself. Several steps work on
 * whichever document is current, so the order in Extract matters. Failures to find or open a
 * fragment are thrown.
 */
#include "converter/workfolder/fragment_extractor.h"

#include "converter/services/errors.h"
#include "converter/workfolder/check_file.h"
#include "converter/workfolder/checksum.h"
#include "converter/workfolder/pending_file.h"
#include "platform/vardel/parameters.h"

#include <memory>

using api7::IFragmentDocument;

namespace {

struct CloseFragment {
    void operator()(IFragmentDocument* document) const { document->Close(); }
};

/// Each name after a comma.
CString ListVariableNames(HostRef document)
{
    // A document without a variable array gives an empty list, and a variable that cannot be read
    // is passed over.
    const host::OwnedArray variables(GetInsertionVariables(document));
    const int count = variables ? GetArrayCount(variables.Get()) : 0;
    CString names;
    for (int i = 0; i < count; ++i) {
        if (cInsertionVariable variable; host::GetItem(variables.Get(), i, variable))
            names += L"," + CString(host::TextOf(variable.name));
    }
    return names;
}

} // namespace

cFragmentExtractor::cFragmentExtractor(cHostAutomation& host, const CString& workFolder,
                                       const cDimensionLayer& dimensionLayer, bool utilnet)
    : m_host(host), m_dimensionLayer(dimensionLayer), m_utilnet(utilnet)
{
    const cDocumentRecord record(workFolder + L"Baseport.vfg", DocumentKind::Fragment);
    m_scratch = host::OwnedDocument(OpenHostDocument(&record));
    if (!m_scratch)
        ThrowDAException(L"Ошибка создания временного документа [%sBaseport.vfg] в слепом режиме", workFolder);
    // The lookup comes from the active document, so the scratch document has to be open by now.
    m_lookup = m_host.GetHostApplication7().Get(&api7::IApplication::GetActiveDocument).As<api7::IFragmentLookup>();
}

ComPtr<IFragmentDocument> cFragmentExtractor::Open(const CString& fragment) const
{
    const auto found = m_lookup.Get(&api7::IFragmentLookup::Find, Bstr(fragment), HostFlag(true), Bstr(L"name"));
    if (!found)
        ThrowDAException(L"Не найден фрагмент [%s]", fragment);
    auto document = found.Get(&api7::IFragment::Open);
    if (!document)
        ThrowDAException(L"Не удалось открыть фрагмент [%s]", fragment);
    return document;
}

void cFragmentExtractor::Extract(const CString& fragment, const CString& path) const
{
    const ComPtr<IFragmentDocument> document = Open(fragment);
    // Closes the document when a later step throws, such as the writing of the check file.
    std::unique_ptr<IFragmentDocument, CloseFragment> closeOnError(document.Raw());
    document.Call(&IFragmentDocument::SetActive, HostFlag(true));
    const HostRef reference = document.Get(&IFragmentDocument::GetReference);

    // Needs the document made active above. It comes before the checksum and the save, so both see
    // the dimensions on their new layer.
    const bool flagged = m_dimensionLayer.MoveDimensions();
    const ChecksumService checksum = GetChecksumService(m_host);
    if (m_utilnet)
        AddUtilnetChecksumAttributes(checksum);
    const CString text = ComputeChecksum(checksum, reference);
    // A checksum "5F" with the variables B and H is stored as "5F,B,H". The check file is written
    // before the fragment is saved, so a failure here leaves no fragment without one.
    WriteCrcFile(path, {.text = text + ListVariableNames(reference), .flagged = flagged});

    cPendingFile file(path);
    document.Call(&IFragmentDocument::SaveAs, Bstr(path));
    file.Finish();
    // Given up before the last Close, so that a Close that throws is not tried a second time.
    closeOnError.release();
    document.Call(&IFragmentDocument::Close);
}
