#pragma once

#include "converter/services/host_automation.h"
#include "converter/workfolder/dimension_layer.h"
#include "platform/framework/text.h"
#include "platform/vardel/automation/api7_fragments.h"
#include "platform/vardel/scopes.h"

/// Has the host save fragments of a library as files of their own. The host finds fragments only through a document,
/// so a hidden scratch document is open for as long as the extractor lives.
class cFragmentExtractor {
public:
    cFragmentExtractor(cHostAutomation& host, const CString& workFolder, const cDimensionLayer& dimensionLayer,
                       bool utilnet);

    /// Saves the fragment, its dimensions on their own layer, and its check file. `fragment` is the library's path,
    /// a bar and the fragment's name.
    void Extract(const CString& fragment, const CString& path) const;

private:
    ComPtr<api7::IFragmentDocument> Open(const CString& fragment) const;

    cHostAutomation& m_host;
    const cDimensionLayer& m_dimensionLayer;
    bool m_utilnet;
    host::OwnedDocument m_scratch;
    ComPtr<api7::IFragmentLookup> m_lookup;
};
