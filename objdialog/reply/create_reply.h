#pragma once

#include "sdk/create_records.h"

class cObject;

namespace db {
struct cDatabase;
}

/// Describes the chosen object to the library that asked for it: fills a cleared record from its fragmentPath on.
/// The dialog and the creation without a window both answer through this.
void FillCreateReply(px::cCreate& reply, cObject& object, const db::cDatabase& base);
