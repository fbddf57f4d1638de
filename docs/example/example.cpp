// Calling Plotix from another library: a query of a base, and then an object placed and changed. A real caller runs
// inside the host; this one is a program that the stand-in host's DLLs serve.

#include "sdk/plotix.h"

#include <cstdio>

namespace {

/// Requests and replies travel as blocks of bytes. Each side frees the block that it made.
bool Query(HMODULE plotix, px::cEDBInfo& info)
{
    void *request = nullptr, *reply = nullptr;
    unsigned requestSize = 0, replySize = 0;
    info.Store(&request, &requestSize);
    const bool answered = PLOTIX_FUNCTION(plotix, pxGetEDBInfo)(request, requestSize, &reply, &replySize);
    const bool loaded = info.Load(reply, replySize);
    px::FreeBlock(request);
    PLOTIX_FUNCTION(plotix, pxDeletePtr)(reply);
    return answered && loaded;
}

} // namespace

int main()
{
    const HMODULE plotix = LoadLibraryW(L"libs\\plotix\\plotix_old.vlx");
    if (!plotix)
        return 1;
    const CString doors = PLOTIX_FUNCTION(plotix, pxGetBasePath)(L"doors");

    px::cEDBInfo info;
    info.basePath = doors.Left(doors.ReverseFind(L'.')) + L".edb";
    info.condition = L"A5>=900";
    if (!Query(plotix, info))
        return 1;
    unsigned count = 0;
    for (const px::cEDBTable& table : info.tables)
        for (const px::cEDBGroup& folder : table.groups)
            count += folder.rows.size();
    std::printf("%u doors are 900 mm wide or more\n", count);

    // The third row of the first folder of the first table, at (1000, 500) and turned by 90 degrees.
    const HostRef door = PLOTIX_FUNCTION(plotix, pxInsertMacroPX_2010)(doors.GetString(), 0, 0, 2, 1000, 500, 0, 90, 0);
    if (!PLOTIX_FUNCTION(plotix, plotix_SetRelative2)(0, 0, door, 3.3))
        return 1;
    std::printf("The door stands at %.1f m\n", PLOTIX_FUNCTION(plotix, plotix_GetLevel_2010)(door));

    FreeLibrary(plotix);
}
