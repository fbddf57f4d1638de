#pragma once

#include "objmodel/settings/ini_section.h"
#include "platform/framework/ui/dialog.h"

/// Lets the user choose the folder in which the object bases lie.
class cDlgSettings : public CDialog, public cIniSection {
public:
    explicit cDlgSettings(const CWnd* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& exchange) override;
    void OnOK() override;

private:
    void OnBrowse();

    CString m_folder;
};
