#include "shell/legacy/old_record.h"

namespace {

/// The first version has no base type.
constexpr double kFirstVersion = 2.0;
constexpr double kLastVersion = 100.0;

std::optional<ObjectBlob> Parse(CArchive& archive)
{
    const auto version = archive.Read<double>();
    if (!(version >= kFirstVersion && version <= kLastVersion))
        return std::nullopt;

    ObjectBlob blob;
    ReadCommonFields(archive, blob);
    if (version > kFirstVersion)
        archive >> blob.baseType;
    return blob;
}

} // namespace

std::optional<ObjectBlob> ReadOldRecord(const Api5Root& api, HostRef object)
{
    const Api5UserParam data = api.CreateUserParam();
    api.GetActiveDocument2D().GetObjectParam(object, data);
    const auto bytes = data.GetValue().AsBytes();
    if (!bytes)
        return std::nullopt;

    try {
        CArchive archive(*bytes);
        return Parse(archive);
    } catch (const CArchiveException&) {
        // One damaged object must not keep the rest of the drawing from being converted.
        return std::nullopt;
    }
}
