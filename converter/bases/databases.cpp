#include "converter/bases/databases.h"

#include "platform/framework/code_page.h"

namespace conv::db {
namespace {

cDatabases g_databases;

} // namespace

cDatabases::cDatabases() : cContainerPtr(ToLowerAllLetters) {}

CString cDatabases::ReadBaseId(const CString& edbPath)
{
    return ::db::ReadDeclaredBaseId(edbPath, LetterCase::Keep);
}

cDatabase* cDatabases::LoadBase(const CString& edbPath, ::db::iReadProgress* progress)
{
    auto base = std::make_unique<cDatabase>();
    return base->Read(edbPath, progress, LetterCase::Keep) ? GetAt(Add(std::move(base))) : nullptr;
}

cDatabase* cDatabases::FindOrLoad(const CString& edbPath, ::db::iReadProgress* progress)
{
    // A base may declare an empty identifier, which says nothing about which base it is.
    const CString id = ReadBaseId(edbPath);
    cDatabase* held = id.IsEmpty() ? nullptr : FindById(id);
    return held ? held : LoadBase(edbPath, progress);
}

cDatabases& Databases()
{
    return g_databases;
}

} // namespace conv::db
