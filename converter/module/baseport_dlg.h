#pragma once

#include "converter/run/conversion.h"
#include "platform/framework/ui/controls.h"
#include "platform/framework/ui/dialog.h"

/// The converter's dialog: the user lists fragment libraries, picks the target database and starts the run.
class CBaseportDlg : public CDialog {
public:
    explicit CBaseportDlg(cHostAutomation& host);

protected:
    void DoDataExchange(CDataExchange& exchange) override;
    bool OnInitDialog() override;

private:
    void OnAdd();
    void OnRemove();
    void OnByList();
    void OnBrowse();
    void OnConvert();
    void OnLoad();

    void UpdateConvertButton() const;
    void LoadListedBases();
    void ClearBases();
    void RunConversion() const;

    cHostAutomation& m_host;
    CListBox m_libraries;
    CEdit m_targetField;
    CString m_targetPath;
    CString m_oldNumberPath;
    std::vector<cListedBase> m_bases;
};
