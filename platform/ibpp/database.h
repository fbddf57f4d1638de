#pragma once

#include "platform/ibpp/client.h"
#include "platform/ibpp/ibpp.h"

namespace IBPP {

class FirebirdDatabase final : public IDatabase {
public:
    FirebirdDatabase(std::string name, std::string parameterBlock);
    FirebirdDatabase(const FirebirdDatabase&) = delete;
    FirebirdDatabase& operator=(const FirebirdDatabase&) = delete;
    ~FirebirdDatabase() override;

    void Connect() override;
    bool Connected() const override { return m_handle != 0; }
    void Disconnect() override;

    /// Throws when the database is not connected.
    isc_db_handle* Handle();

private:
    std::string m_name;
    std::string m_parameterBlock;
    isc_db_handle m_handle = 0;
};

} // namespace IBPP
