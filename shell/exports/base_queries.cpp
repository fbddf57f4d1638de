// The exports that read a base's rows.

#include "objmodel/files/file_system.h"
#include "objmodel/registry/databases.h"
#include "objmodel/values/com_variant.h"
#include "platform/vardel/api2d.h"
#include "sdk/plotix.h"
#include "sdk/replies.h"
#include "shell/application/app.h"
#include "shell/exports/replies.h"

namespace {

using Rows = std::vector<const db::cRecord*>;

void CollectRows(const db::cTable& table, const cExprNode* condition, Rows& rows)
{
    for (const auto& folder : table.folders)
        for (const auto& row : folder->records)
            if (bool met = false; !condition || (condition->EvaluateCondition(met, row->values) && met))
                rows.push_back(row.get());
}

/// The rows that meet the condition, in the base's order. An empty condition and table 0 mean all.
px::QueryError FindRows(const CString& basePath, const CString& conditionText, int tableId, Rows& rows)
{
    cExprNode condition;
    if (!conditionText.IsEmpty() && !condition.ParseCondition(conditionText))
        return px::kBadCondition;
    if (!cFileSystem::Exists(cPath(basePath)))
        return px::kFileMissing;
    const db::cDatabase* base = db::Databases().FindOrLoad(basePath, /*load=*/true);
    if (!base)
        return px::kBaseNotLoaded;
    if (tableId != 0 && !base->FindTable(tableId))
        return px::kNoSuchTable;

    for (const auto& table : base->tables)
        if (tableId == 0 || table->number == tableId)
            CollectRows(*table, conditionText.IsEmpty() ? nullptr : &condition, rows);
    return px::kNoError;
}

void AddToReply(px::cEDBInfo& reply, const Rows& rows)
{
    const db::cFolder* folder = nullptr;
    for (const db::cRecord* row : rows) {
        if (!folder || folder->owner != row->owner->owner)
            reply.tables.emplace_back().id = row->owner->owner->number;
        std::vector<px::cEDBGroup>& groups = reply.tables.back().groups;
        if (std::exchange(folder, row->owner) != row->owner)
            groups.push_back({{}, folder->projections, folder->path, folder->name});

        std::vector<ComVariant>& values = groups.back().rows.emplace_back(row->values.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            VariantToComVariant(values[i], row->values[i]);
    }
}

void WriteFlatReply(const Rows& rows, void** outData, unsigned* outSize)
{
    px::cFlatRows reply(rows.size());
    for (const db::cRecord* row : rows)
        reply.AddRow(row->owner->owner->number, row->values);
    *outData = px::AllocateBlock(reply.GetBytes());
    *outSize = reply.GetBytes().size();
}

/// Gives the number of items written.
unsigned WriteTable(CArchive& reply, const db::cTable& table, const cValueSelection& selection)
{
    unsigned items = 0;
    for (int folder = 0; folder < std::ssize(table.folders); ++folder) {
        const auto& rows = table.folders[folder]->records;
        for (int row = 0; row < std::ssize(rows); ++row) {
            const std::vector<CString> texts = selection.GetTexts(rows[row]->values);
            if (texts.empty())
                continue;
            px::WriteRowTexts(reply, folder, row, texts);
            items += 2 + texts.size();
        }
    }
    return items;
}

bool RefuseRequest(void** reply, unsigned* replySize)
{
    px::cEDBInfo refusal;
    refusal.error = px::kBadArguments;
    refusal.Store(reply, replySize);
    return false;
}

} // namespace

__declspec(dllexport) bool __stdcall pxGetEDBInfo(const void* request, unsigned requestSize, void** reply,
                                                  unsigned* replySize)
{
    if (!reply || !replySize)
        return false;
    if (!request || requestSize == 0)
        return Guarded(false, [&] { return RefuseRequest(reply, replySize); });

    return RunExport(false, [&] {
        px::cEDBInfo info;
        if (!info.Load(request, requestSize))
            return RefuseRequest(reply, replySize);
        Rows rows;
        info.error = FindRows(info.basePath, info.condition, info.tableId, rows);
        AddToReply(info, rows);
        return info.Store(reply, replySize) && info.error == px::kNoError;
    });
}

__declspec(dllexport) bool __stdcall plotix_GetArrayParams2(void** outData, unsigned* outSize, int* outError,
                                                            const wchar_t* basePath, const wchar_t* condition,
                                                            int tableId)
{
    SetIfGiven<int>(outError, px::kNoError);
    return Guarded(false, [&] {
        Rows rows;
        const int error =
            outData && outSize && basePath ? FindRows(basePath, condition, tableId, rows) : px::kBadArguments;
        SetIfGiven(outError, error);
        if (error == px::kNoError)
            WriteFlatReply(rows, outData, outSize);
        return error == px::kNoError;
    });
}

__declspec(dllexport) bool __stdcall pxReadData_2010(const wchar_t* libraryPath, unsigned tableIndex, void** outBuffer,
                                                     unsigned* outSize, const unsigned* columns, unsigned* ioCount)
{
    return RunExport(false, [&] {
        const db::cDatabase* base = db::Databases().GetBaseByLibrary(libraryPath, /*load=*/true);
        if (!outBuffer || !base || tableIndex >= base->tables.size() || base->tables[tableIndex]->folders.empty()) {
            ReplyWithNothing(outBuffer, outSize, ioCount);
            return false;
        }

        CArchive reply;
        const unsigned items = WriteTable(reply, *base->tables[tableIndex], cValueSelection(columns, ioCount));
        ReplyWith(reply, outBuffer, outSize);
        SetIfGiven(ioCount, items);
        EndLibraryOperation();
        return items != 0;
    });
}

__declspec(dllexport) void __stdcall pxDeletePtr(void* block)
{
    px::FreeBlock(block);
}

__declspec(dllexport) void __stdcall plotix_Delete(void* block)
{
    px::FreeBlock(block);
}
