#include "objmodel/placed/object.h"

#include "objmodel/placed/host_document.h"
#include "platform/vardel/api2d.h"

bool cObject::Serialize(CArchive& archive)
{
    if (archive.IsStoring()) {
        WriteObjectBlob(archive, m_data);
        return true;
    }
    ObjectBlob loaded;
    loaded.mirrored = m_data.mirrored;
    if (!ReadObjectBlob(archive, loaded))
        return false;
    SetData(std::move(loaded));
    return true;
}

bool cObject::LoadFromHost(HostRef object)
{
    if (GetOwner(object) != Owner::ThisLibrary)
        return false;
    const int size = GetLibraryObjectDataSize(object);
    if (size <= 0)
        return false;
    std::vector<std::uint8_t> bytes(size);
    if (!ReadLibraryObjectData(object, bytes.data(), size))
        return false;

    try {
        CArchive archive(bytes);
        if (!Serialize(archive))
            return false;
    } catch (const CArchiveException&) {
        return false;
    }
    m_macro = object;
    CheckMirroring();
    return true;
}

bool cObject::StoreToHost()
{
    if (m_macro == 0)
        return false;
    DropDesignationSuffix();
    CArchive archive;
    Serialize(archive);
    const std::vector<std::uint8_t>& bytes = archive.GetBytes();
    return WriteLibraryObjectData(m_macro, bytes.data(), std::ssize(bytes), kOwnerFile, kOwnerName) &&
           CommitLibraryObject(m_macro);
}
