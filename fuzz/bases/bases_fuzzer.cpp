// A base file through every reader that it has, the main library's and the converter's, and then its formulas over
// its rows.

#include "converter/bases/databases.h"

#include <sys/mman.h>
#include <unistd.h>

namespace {

/// The readers take a path, so the input gets one in memory.
CString PutIntoFile(const std::uint8_t* data, std::size_t size)
{
    static const int file = memfd_create("base", 0);
    if (ftruncate(file, 0) != 0 || pwrite(file, data, size, 0) != static_cast<ssize_t>(size))
        std::abort();
    return L"/proc/self/fd/" + std::to_wstring(file);
}

void EvaluateFormulas(const db::cDatabase& base, const db::cTable& table, const ParamList& row)
{
    if (const auto* aliases = base.aliases ? base.aliases->FindTable(table.number) : nullptr)
        for (variant value; const auto& [key, formula] : *aliases)
            base.aliases->Evaluate(value, table.number, key, row);
    if (const db::cDBSpec* spec = db::Specs().FindById(base.GetPath().GetFullPath()))
        for (const db::cSpecRecord& record : spec->records)
            if (const db::cSpecTable* formulas = record.FindEntryFormulas(table.number))
                formulas->Evaluate(row);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const CString path = PutIntoFile(data, size);
    db::Specs().DeleteAll();

    db::cDatabase base;
    const bool read = base.Read(path, nullptr);
    for (const auto& table : base.tables) {
        for (const auto& folder : table->folders) {
            for (const auto& row : folder->records) {
                if (std::ssize(row->values) < db::column::kMinCount)
                    std::abort();
                EvaluateFormulas(base, *table, row->values);
            }
        }
    }

    if (read != (conv::db::cDatabases().FindOrLoad(path, nullptr) != nullptr))
        std::abort();
    db::cAliasSet().Read(path);
    db::cDBSpec().Read(path, nullptr);
    return 0;
}
