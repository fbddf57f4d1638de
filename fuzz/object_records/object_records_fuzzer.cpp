// The record of a placed object, of this version and of the earlier one: whatever loads must survive being stored.

#include "objmodel/record/object_blob.h"

namespace {

using Reader = bool (*)(CArchive&, ObjectBlob&);

/// Empty when the bytes do not load.
std::vector<std::uint8_t> Restore(std::span<const std::uint8_t> bytes, Reader read)
{
    try {
        CArchive in(bytes), out;
        if (ObjectBlob blob; read(in, blob))
            WriteObjectBlob(out, blob);
        return out.GetBytes();
    } catch (const CArchiveException&) {
        return {};
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (const Reader read : {ReadObjectBlob, ReadEarlierObjectBlob})
        if (const auto stored = Restore({data, size}, read); Restore(stored, ReadObjectBlob) != stored)
            std::abort();
    return 0;
}
