#pragma once

#include "objmodel/settings/ini_section.h"
#include "sdk/create_records.h"

class cObject;

namespace db {
struct cDatabase;
}

/// Answers a creation request without a window: finds the row that the request's tree path names in the first of its
/// bases that has it, fills the object from that row, and turns the request into the reply.
class CCreatObject3 : public cIniSection {
public:
    explicit CCreatObject3(cObject* object) : cIniSection({}, {}), m_object(object) {}

    /// False when no listed base has the row.
    bool Prepare(px::cCreate3* request);

private:
    const db::cDatabase* FindBase();
    const db::cDatabase* MatchInBase(const CString& libraryPath);
    bool Fill(const db::cDatabase* base);

    cObject* m_object;
    px::cCreate3* m_request = nullptr;
};
