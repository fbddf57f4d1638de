/*
 * Keeps one Firebird transaction handle together with the block that starts it; statements borrow
 * the handle for each call and do not keep it, since it changes with every start.
 */
#pragma once

#include "platform/ibpp/database.h"

namespace IBPP {

class FirebirdTransaction final : public ITransaction {
public:
    FirebirdTransaction(std::shared_ptr<FirebirdDatabase> database, std::string parameterBlock);
    FirebirdTransaction(const FirebirdTransaction&) = delete;
    FirebirdTransaction& operator=(const FirebirdTransaction&) = delete;
    ~FirebirdTransaction() override;

    void Start() override;
    bool Started() const override { return m_handle != 0; }
    void Commit() override;
    void Rollback() override;

    /// Throws when the transaction is not running.
    isc_tr_handle* Handle();

private:
    // Shared, so that the database is still there when the destructor rolls back.
    std::shared_ptr<FirebirdDatabase> m_database;
    std::string m_parameterBlock;
    isc_tr_handle m_handle = 0;
};

} // namespace IBPP
