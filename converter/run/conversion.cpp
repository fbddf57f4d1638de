#include "converter/run/conversion.h"

#include "converter/services/errors.h"
#include "converter/services/folders.h"
#include "converter/services/log.h"
#include "platform/framework/guard.h"

cConversion::cConversion(std::vector<cListedBase> bases, cHostAutomation& host)
    : m_bases(std::move(bases)), m_host(host)
{
    Log(L"Начало сеанса:");
    m_basesWithOldModels = ReadBaseListFile(L"BasesWithOldModels.txt");
    m_basesWithoutDimensions = ReadBaseListFile(L"BasesWithoutDimensions.txt");
    m_tablesWithoutElevation = ReadElevationListFile();
}

cConversion::~cConversion()
{
    Guarded([this] { End(); });
}

bool cConversion::Connect(const CString& targetPath, const CString& oldNumberPath, const cDatabaseAccount& account)
{
    return nvEditDataBase(L"", targetPath.GetString(), account.name.GetString(), account.password.GetString(),
                          &m_editor) &&
           ConnectOldNumberDb(m_oldNumbers, L"", oldNumberPath, account);
}

void cConversion::End()
{
    if (m_editor)
        nvEndEditDataBase(std::exchange(m_editor, nullptr));
    CloseOldNumberDb(m_oldNumbers);
}

void cConversion::ConvertBases(conv::cDlgProgress& progress)
{
    m_progress = &progress;
    CreateFolderChain(kWorkFolder);
    int number = 0;
    for (const cListedBase& listed : m_bases) {
        progress.SetLine(
            Format(L"Копирование в БД(%d из %d): %s", ++number, m_bases.size(), listed.base->path.GetName()));
        ConvertBase(listed);
    }
}

void cConversion::ConvertBase(const cListedBase& listed)
{
    const CString& name = listed.base->name;
    Log(L"Начало обработки базы [" + name + L"]");
    try {
        WriteBase(listed);
        CheckDb(m_editor->CommitBase());
        Log(L"Конец успешной обработки базы [" + name + L"]");
    } catch (...) {
        Log(L"Error!" + TakeErrorMessage());
        m_editor->RollbackBase();
    }
}

void cConversion::WriteBase(const cListedBase& listed)
{
    const conv::db::cDatabase& base = *listed.base;
    ResetProgress(base);
    cWriterContext context{.editor = *m_editor,
                           .host = m_host,
                           .workFolder = kWorkFolder,
                           .libraryPath = listed.libraryPath,
                           .specification = conv::db::FindBaseSpec(base),
                           .flags = {.oldModels = m_basesWithOldModels.contains(base.id),
                                     .withoutDimensions = m_basesWithoutDimensions.contains(base.id)}};
    for (const auto& table : base.tables) {
        context.flags.withElevation = HasElevation(m_tablesWithoutElevation, base.id, table->number);
        ConvertTable(*table, context);
    }
}

void cConversion::ConvertTable(conv::db::cTable& table, const cWriterContext& context)
{
    for (const auto& folder : table.folders) {
        cFolderIndex index(*folder);
        for (const CString& key : index.GetElementKeys())
            CElementWriter(context, index, key, ReadOldNumbers(m_oldNumbers, *folder)).Write();
        m_progress->SetProgress(++m_foldersDone, m_foldersInAll);
    }
}

void cConversion::ResetProgress(const conv::db::cDatabase& base)
{
    m_foldersInAll = 0;
    for (const auto& table : base.tables)
        m_foldersInAll += static_cast<int>(table->folders.size());
    m_foldersDone = 0;
    m_progress->SetProgress(m_foldersDone, m_foldersInAll);
}
