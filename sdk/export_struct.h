#pragma once

#include "platform/framework/archive.h"
#include "platform/vardel/automation/com_values.h"

namespace px {

/// A request or a reply that travels between libraries as a block of bytes. The blocks are a wire format between
/// builds: every field, count and version number in them binds both sides.
class cExportStruct {
public:
    /// Stores or loads, as the archive does.
    virtual void Serialize(CArchive& archive) = 0;

    /// False for a block that is missing, short or damaged; after a damaged one the record is of no use.
    bool Load(const void* data, unsigned size);
    /// The block is the caller's, to be freed with FreeBlock; one that came from an export, with pxDeletePtr.
    bool Store(void** data, unsigned* size);

protected:
    ~cExportStruct() = default;
};

/// A copy of the bytes that FreeBlock frees.
void* AllocateBlock(std::span<const std::uint8_t> bytes);
void FreeBlock(void* block);

/// The type's code, and then a value for VT_R8, VT_BSTR and VT_INT only.
void WriteVariant(CArchive& archive, const VARIANT& value);
/// Any other type reads as an empty VARIANT.
void ReadVariant(CArchive& archive, ComVariant& value);

} // namespace px
