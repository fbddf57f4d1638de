/*
 * Chooses which values a caller gets and hands them over, either as bytes kept by the application
 * or as a host array. For a byte reply an export takes the texts from a selection, writes them to
 * an archive and passes that to ReplyWith; ReplyWithNothing serves when there is no object to
 * read.
 */
#include "shell/exports/replies.h"

#include "platform/framework/code_page.h"
#include "platform/vardel/parameters.h"
#include "platform/vardel/scopes.h"
#include "shell/application/app.h"

cValueSelection::cValueSelection(const unsigned* indices, const unsigned* count) : m_count(count ? *count : 0)
{
    if (indices)
        m_indices = {indices, m_count};
}

std::vector<CString> cValueSelection::GetTexts(const ParamList& values) const
{
    std::vector<CString> texts;
    for (unsigned i = 0; i < values.size(); ++i) {
        // With the list {1, 4}, value 2 lies before the last entry but is not listed, so it is
        // left out. A repeated index yields its value once. A list with a count of 0 is empty and
        // chooses everything.
        const bool chosen = m_indices.empty() ? m_count == 0 || i < m_count
                                              : i <= m_indices.back() && std::ranges::count(m_indices, i) > 0;
        if (chosen)
            texts.push_back(values[i].AsText());
    }
    return texts;
}

void ReplyWith(const CArchive& archive, void** outData, unsigned* outSize)
{
    *outData = CpxApp::Get().KeepReply(archive.GetBytes());
    SetIfGiven<unsigned>(outSize, archive.GetBytes().size());
}

void ReplyWithNothing(void** outData, unsigned* outSize, unsigned* outCount)
{
    SetIfGiven<void*>(outData, nullptr);
    SetIfGiven(outSize, 0u);
    SetIfGiven(outCount, 0u);
}

bool ReplyWithParamArray(const ParamList& params, HostRef* outArray)
{
    if (!outArray)
        return true;
    // The array is owned here until Release, so an item that is refused halfway leaves no array
    // behind.
    host::OwnedArray array(CreateDynamicArray(ArrayType::UserItems));
    if (!array)
        return false;
    for (const variant& param : params)
        if (!host::AppendItem(array.Get(), cHostArrayItem::FromText(ToAnsi(param.AsText()))))
            return false;
    *outArray = array.Release();
    return true;
}
