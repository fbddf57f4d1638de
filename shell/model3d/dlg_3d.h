#pragma once

#include "platform/framework/ui/dialog.h"
#include "platform/proplist/prop_list.h"

#include <vector>

/// Asks what is to be built in 3D, and whether for a preview or into a folder.
///
/// DoModal gives IDC_3D_PREVIEW, IDC_3D_EXPORT or IDCANCEL. With either of the first two, each entry of the three
/// borrowed lists whose box was cleared has become an empty text.
class cDlg3D : public CDialog {
public:
    using Texts = std::vector<CString>;

    cDlg3D(Texts& bases, Texts& firstSibling, Texts& secondSibling, const CWnd* parent = nullptr);

    /// Empty unless the dialog ended with an export.
    const CString& GetExportFolder() const { return m_exportFolder; }

protected:
    bool OnInitDialog() override;
    void OnHelpInfo() override { OnHelp(); }
    virtual void ApplySelection();

private:
    void AddSiblingGroup(const Texts& texts, DWORD_PTR mark);
    void OnPreview();
    void OnExport();
    void OnHelp();

    CPropList m_list;
    Texts& m_bases;
    Texts& m_firstSibling;
    Texts& m_secondSibling;
    CString m_exportFolder;
};
