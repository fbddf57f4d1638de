/*
 * Turns records into byte blocks and back: Store and Load both run the record's own Serialize, and
 * the archive's direction decides whether it writes or reads.
 */
#include "sdk/export_struct.h"

#include "objmodel/values/com_variant.h"

namespace px {

bool cExportStruct::Load(const void* data, unsigned size)
{
    if (!data || size == 0)
        return false;
    // Any exception other than CArchiveException passes through to the caller.
    try {
        CArchive archive(data, size);
        Serialize(archive);
        return true;
    } catch (const CArchiveException&) {
        return false;
    }
}

bool cExportStruct::Store(void** data, unsigned* size)
{
    CArchive archive;
    Serialize(archive);
    *data = AllocateBlock(archive.GetBytes());
    *size = archive.GetBytes().size();
    return true;
}

void* AllocateBlock(std::span<const std::uint8_t> bytes)
{
    auto* block = new std::uint8_t[bytes.size()];
    std::ranges::copy(bytes, block);
    return block;
}

void FreeBlock(void* block)
{
    // The cast restores the element type that AllocateBlock used with new[], which delete[] needs.
    delete[] static_cast<std::uint8_t*>(block);
}

void WriteVariant(CArchive& archive, const VARIANT& value)
{
    // The code goes first because it tells ReadVariant whether a value follows: a VT_BOOL writes
    // just 11, reads back as empty and leaves the archive at the next field.
    archive << static_cast<int>(value.vt);
    if (value.vt == VT_R8)
        archive << value.dblVal;
    else if (value.vt == VT_BSTR)
        archive << CString(Bstr::View(value.bstrVal));
    else if (value.vt == VT_INT)
        archive << value.intVal;
}

void ReadVariant(CArchive& archive, ComVariant& value)
{
    const int type = archive.Read<int>();
    if (type == VT_R8)
        value = archive.Read<double>();
    else if (type == VT_BSTR)
        value = archive.Read<CString>().GetView();
    else if (type == VT_INT)
        VariantToComVariant(value, archive.Read<int>());
    else
        value = ComVariant();
}

} // namespace px
