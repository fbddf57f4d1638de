#include "shell/legacy/old_record.h"

std::optional<ObjectBlob> ReadOldRecord(const Api5Root& api, HostRef object)
{
    const Api5UserParam data = api.CreateUserParam();
    api.GetActiveDocument2D().GetObjectParam(object, data);
    const auto bytes = data.GetValue().AsBytes();
    if (!bytes)
        return std::nullopt;

    try {
        CArchive archive(*bytes);
        ObjectBlob blob;
        return ReadEarlierObjectBlob(archive, blob) ? std::optional(blob) : std::nullopt;
    } catch (const CArchiveException&) {
        // One damaged object must not keep the rest of the drawing from being converted.
        return std::nullopt;
    }
}
