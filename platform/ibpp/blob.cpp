#include "platform/ibpp/blob.h"

namespace IBPP {
namespace {

constexpr unsigned short kSegmentSize = 32000;

/// Cancels a BLOB that was left open.
struct BlobHandle {
    BlobHandle() = default;
    BlobHandle(const BlobHandle&) = delete;
    BlobHandle& operator=(const BlobHandle&) = delete;
    ~BlobHandle()
    {
        if (value)
            Firebird().cancelBlob(Status(), &value);
    }

    void Close()
    {
        Status status;
        Firebird().closeBlob(status, &value);
        status.Check("Closing a BLOB");
    }

    isc_blob_handle value = 0;
};

} // namespace

ISC_QUAD WriteBlob(isc_db_handle* database, isc_tr_handle* transaction, std::string_view content)
{
    BlobHandle blob;
    ISC_QUAD id{};
    Status status;
    Firebird().createBlob(status, database, transaction, &blob.value, &id);
    status.Check("Creating a BLOB");
    while (!content.empty()) {
        const std::string_view segment = content.substr(0, kSegmentSize);
        Firebird().putSegment(status, &blob.value, static_cast<unsigned short>(segment.size()), segment.data());
        status.Check("Writing a BLOB");
        content.remove_prefix(segment.size());
    }
    blob.Close();
    return id;
}

std::string ReadBlob(isc_db_handle* database, isc_tr_handle* transaction, ISC_QUAD id)
{
    BlobHandle blob;
    Status status;
    Firebird().openBlob(status, database, transaction, &blob.value, &id);
    status.Check("Opening a BLOB");

    std::string content;
    std::string segment(kSegmentSize, '\0');
    for (;;) {
        unsigned short size = 0;
        const ISC_STATUS result = Firebird().getSegment(status, &blob.value, &size, kSegmentSize, segment.data());
        if (result == isc_segstr_eof)
            break;
        if (result != isc_segment) // the segment only goes on
            status.Check("Reading a BLOB");
        content.append(segment, 0, size);
    }
    blob.Close();
    return content;
}

} // namespace IBPP
