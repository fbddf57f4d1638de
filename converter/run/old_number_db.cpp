#include "converter/run/old_number_db.h"

#include "converter/element/columns.h"
#include "converter/services/catalog.h"
#include "converter/services/log.h"
#include "converter/services/russian_text.h"

namespace {

constexpr char kObjectQuery[] = "select O.ID from "
                                "\t\t\t\t\t\t\t  PACKET P "
                                "\t\t\t\t\t\t\t  inner join OBJECT O on P.ID=O.PACKETID "
                                "\t\t\t\t\t\t\t  inner join STANDARDSIZE SS on O.ID=SS.OBJECTID "
                                "\t\t\t\t\t\t\t  where P.PACKETID=? AND SS.IDENTIFIER=?";

constexpr char kNumbersQuery[] = "select OA.NUMBER, AN.NAME from "
                                 "\t\t\t\t\t\t\t\t\t\t  OBJECT O "
                                 "\t\t\t\t\t\t\t\t\t\t  inner join OBJECTATTRIBUTE OA on O.ID=OA.OBJECTID "
                                 "\t\t\t\t\t\t\t\t\t\t  inner join ATTRIBUTENAME AN on OA.ATTRIBUTENAMEID=AN.ID "
                                 "\t\t\t\t\t\t\t\t\t\t  where O.ID=?";

void LogFailure(const IBPP::Exception& error)
{
    Log(ToStdWString(error.what()));
}

IBPP::Database CreateIbppDatabase(const CString& server, const CString& path, const cDatabaseAccount& account)
{
    return IBPP::DatabaseFactory(ToStdString(server), ToStdString(path), ToStdString(account.name),
                                 ToStdString(account.password));
}

IBPP::Statement CreateIbppStatement(const cOldNumberDb& handle, const std::string& query)
{
    IBPP::Statement statement = IBPP::StatementFactory(handle.database, handle.transaction);
    statement->Prepare(query);
    return statement;
}

CString GetFirstSizeIdentifier(const conv::db::cFolder& folder)
{
    const conv::db::cRecord& record = *folder.records.at(0);
    if (IsUtilnetBase(*folder.owner->owner))
        return record.GetValue(column::kTypeText).AsText();
    const CString designation = record.GetValue(column::kDesignation).AsText();
    return designation.GetView().substr(0, designation.GetView().find(L'#'));
}

} // namespace

bool ConnectOldNumberDb(cOldNumberDb& handle, const CString& server, const CString& path,
                        const cDatabaseAccount& account)
{
    try {
        handle.database = CreateIbppDatabase(server, path, account);
        handle.database->Connect();
        handle.transaction = IBPP::TransactionFactory(handle.database, IBPP::Access::ReadOnly,
                                                      IBPP::Isolation::ReadCommitted, IBPP::Locks::NoWait);
        handle.transaction->Start();
        return true;
    } catch (const IBPP::Exception& error) {
        LogFailure(error);
        return false;
    }
}

void CloseOldNumberDb(cOldNumberDb& handle)
{
    try {
        if (handle.database && handle.database->Connected()) {
            if (handle.transaction && handle.transaction->Started())
                handle.transaction->Commit();
            handle.transaction.reset();
            handle.database->Disconnect();
        }
    } catch (const IBPP::Exception& error) {
        LogFailure(error);
    }
    handle.transaction.reset();
    handle.database.reset();
}

int FindOldObjectId(const conv::db::cFolder& folder, const cOldNumberDb& handle)
{
    const CString identifier = GetFirstSizeIdentifier(folder);
    const IBPP::Statement query = CreateIbppStatement(handle, kObjectQuery);
    query->Set(1, ToStdString(folder.owner->owner->id));
    query->Set(2, ToStdString(identifier));
    query->Execute();
    std::int32_t id = 0;
    if (query->Fetch())
        query->Get(1, id);
    return id;
}

OldNumbers ReadOldNumbers(const cOldNumberDb& handle, const conv::db::cFolder& folder)
{
    OldNumbers numbers;
    try {
        const int objectId = FindOldObjectId(folder, handle);
        if (objectId == 0)
            return numbers;
        const IBPP::Statement query = CreateIbppStatement(handle, kNumbersQuery);
        query->Set(1, objectId);
        query->Execute();
        while (query->Fetch()) {
            std::int32_t number = 0;
            std::string name;
            query->Get("NUMBER", number);
            query->Get("NAME", name);
            numbers[ToStdWString(name)] = number;
        }
    } catch (const IBPP::Exception& error) {
        LogFailure(error);
    }
    return numbers;
}
