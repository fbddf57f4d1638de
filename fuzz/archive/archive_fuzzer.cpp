// A stream of values: whatever loads must store, and load again as the same bytes.

#include "objmodel/values/variant.h"
#include "platform/framework/archive.h"

namespace {

std::vector<std::uint8_t> Restore(std::span<const std::uint8_t> bytes)
{
    CArchive in(bytes), out;
    const std::size_t count = in.ReadCount(kMinStoredVariantSize);
    out.WriteCount(count);
    for (std::size_t i = 0; i < count; ++i)
        out << in.Read<variant>();
    return (out << in.Read<CString>() << in.Read<bool>()).GetBytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::uint8_t> stored;
    try {
        stored = Restore({data, size});
    } catch (const CArchiveException&) {
        return 0;
    }
    if (Restore(stored) != stored)
        std::abort();
    return 0;
}
