/*
 * Starts and ends transactions on one database. The factory turns the options into a parameter
 * block once, and each Start passes that block again, so a restarted transaction keeps its
 * settings. A nonzero handle is the only mark of a running transaction: the engine fills it at the
 * start and zeroes it after a successful commit or rollback.
 */
#include "platform/ibpp/transaction.h"

namespace IBPP {
namespace {

/// What isc_start_multiple takes for each database; Firebird's header does not declare it.
struct TransactionElement {
    isc_db_handle* database;
    ISC_LONG parameterBlockSize;
    const char* parameterBlock;
};

} // namespace

Transaction TransactionFactory(const Database& database, Access access, Isolation isolation, Locks locks)
{
    if (!database)
        Fail("TransactionFactory", "no database");

    // The version has to come first. The default options give version3, write, concurrency, wait.
    std::string block{isc_tpb_version3};
    block += access == Access::ReadOnly ? isc_tpb_read : isc_tpb_write;
    // With rec_version, a read takes the last committed version of a row that another transaction
    // is still changing.
    if (isolation == Isolation::ReadCommitted)
        block += {isc_tpb_read_committed, isc_tpb_rec_version};
    else
        block += isc_tpb_concurrency;
    block += locks == Locks::Wait ? isc_tpb_wait : isc_tpb_nowait;
    return std::make_shared<FirebirdTransaction>(std::static_pointer_cast<FirebirdDatabase>(database), block);
}

FirebirdTransaction::FirebirdTransaction(std::shared_ptr<FirebirdDatabase> database, std::string parameterBlock)
    : m_database(std::move(database)), m_parameterBlock(std::move(parameterBlock))
{
}

FirebirdTransaction::~FirebirdTransaction()
{
    // The status is dropped because a destructor must not throw.
    if (Started())
        Firebird().rollbackTransaction(Status(), &m_handle);
}

void FirebirdTransaction::Start()
{
    if (Started())
        return;
    TransactionElement element{m_database->Handle(), static_cast<ISC_LONG>(m_parameterBlock.size()),
                               m_parameterBlock.data()};
    Status status;
    Firebird().startMultiple(status, &m_handle, 1, &element);
    status.Check("Transaction::Start");
}

void FirebirdTransaction::Commit()
{
    Status status;
    // Handle throws when nothing is running, while Rollback then simply returns. After a failed
    // commit the handle is still set, so the caller can roll back.
    Firebird().commitTransaction(status, Handle());
    status.Check("Transaction::Commit");
}

void FirebirdTransaction::Rollback()
{
    if (!Started())
        return;
    Status status;
    Firebird().rollbackTransaction(status, &m_handle);
    status.Check("Transaction::Rollback");
}

isc_tr_handle* FirebirdTransaction::Handle()
{
    if (!Started())
        Fail("Transaction", "not started");
    return &m_handle;
}

} // namespace IBPP
