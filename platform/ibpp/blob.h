#pragma once

#include "platform/ibpp/client.h"

#include <string>

namespace IBPP {

ISC_QUAD WriteBlob(isc_db_handle* database, isc_tr_handle* transaction, std::string_view content);
std::string ReadBlob(isc_db_handle* database, isc_tr_handle* transaction, ISC_QUAD id);

} // namespace IBPP
