#include "objmodel/bases/database.h"

#include "objmodel/bases/base_reader.h"
#include "objmodel/bases/specs.h"
#include "objmodel/text/key_line.h"

namespace db {

bool cDatabase::Read(const CString& filePath, iReadProgress* progress, LetterCase letterCase)
{
    if (filePath.IsEmpty())
        return false;
    path.Set(filePath, letterCase);
    id = name = path.GetName();

    cBaseLines lines;
    if (!lines.Open(filePath))
        return false;
    cBaseReader reader(*this);
    reader.Read(lines, progress);
    if (!reader.GetSpecificationLines().empty())
        Specs().LoadSpec(filePath, &reader.GetSpecificationLines(), letterCase);
    return !tables.empty();
}

void cDatabase::Clear()
{
    tables.clear();
    aliases.reset();
}

cTable* cDatabase::FindTable(int number) const
{
    for (const auto& table : tables)
        if (table->number == number)
            return table.get();
    return nullptr;
}

cTable* cDatabase::GetOrAddTable(int number)
{
    cTable* table = FindTable(number);
    return table ? table : tables.emplace_back(std::make_unique<cTable>(this, number)).get();
}

CString ReadDeclaredBaseId(const CString& edbPath, LetterCase letterCase)
{
    if (cBaseLines lines; lines.Open(edbPath)) {
        while (const auto text = lines.Next()) {
            const cKeyLine line(*text);
            if (line.IsKey() && line.name == L"BASE_ID")
                return line.value;
            if (line.IsSection() && line.name != L"ID")
                break;
        }
    }
    return cPath(edbPath, letterCase).GetName();
}

} // namespace db
