#pragma once

#include "converter/progress/dlg_progress.h"
#include "converter/run/input_lists.h"
#include "converter/run/old_number_db.h"
#include "platform/framework/com_scope.h"

/// A loaded base, with the line of the dialog's list that named its fragment library.
struct cListedBase {
    conv::db::cDatabase* base;
    CString libraryPath;
};

/// One run of the converter. Each base is one transaction of the target database: a base that fails is rolled back
/// and logged, and the run goes on with the next.
class cConversion {
public:
    cConversion(std::vector<cListedBase> bases, cHostAutomation& host);
    cConversion(const cConversion&) = delete;
    cConversion& operator=(const cConversion&) = delete;
    ~cConversion();

    /// False unless both databases open.
    bool Connect(const CString& targetPath, const CString& oldNumberPath, const cDatabaseAccount& account);
    /// Only after Connect has succeeded.
    void ConvertBases(conv::cDlgProgress& progress);
    /// Closes whatever is open.
    void End();

private:
    void ConvertBase(const cListedBase& listed);
    void WriteBase(const cListedBase& listed);
    void ConvertTable(conv::db::cTable& table, const cWriterContext& context);
    void ResetProgress(const conv::db::cDatabase& base);

    std::vector<cListedBase> m_bases;
    cHostAutomation& m_host;
    /// Held for the whole run, or COM would load its XML library anew for every element.
    cComScope m_com;

    std::set<CString> m_basesWithOldModels;
    std::set<CString> m_basesWithoutDimensions;
    ElevationList m_tablesWithoutElevation;

    IDbEditor* m_editor = nullptr;
    cOldNumberDb m_oldNumbers;

    conv::cDlgProgress* m_progress = nullptr;
    int m_foldersInAll = 0;
    int m_foldersDone = 0;
};
