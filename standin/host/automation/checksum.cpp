/*
 * Computes a text digest over added values and, on request, a document's content. Add collects
 * values, Compute hashes and clears them, and GetText returns the last result, which is empty
 * before the first Compute.
 */
#include "standin/host/automation/checksum.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "standin/host/automation/com_object.h"
#include "standin/host/automation/received_arguments.h"
#include "standin/host/fragments/files.h"
#include "standin/host/model/text.h"

namespace standin {
namespace {

std::string ContentOf(HostRef document)
{
    const ModelFile* model = Find<ModelFile>(document);
    if (!model)
        return DocumentText(Get<Document>(document));
    std::ifstream file(std::filesystem::path(model->path), std::ios::binary);
    // Without this check an unreadable file would be hashed as if it were empty.
    Require(file.is_open(), "the model's file cannot be read");
    return std::string(std::istreambuf_iterator<char>(file), {}) + model->unsavedLines;
}

/// FNV-1a.
std::wstring Digest(std::string_view content)
{
    std::uint64_t hash = 0xCBF29CE484222325;
    // Bytes are taken as unsigned, since a negative char would sign-extend and change the upper
    // bits of the hash.
    for (const unsigned char byte : content)
        hash = (hash ^ byte) * 0x100000001B3;
    std::wstring digits;
    // Sixteen steps from the top four bits down, so leading zeros are kept.
    for (int shift = 60; shift >= 0; shift -= 4)
        digits += L"0123456789ABCDEF"[(hash >> shift) & 0xF];
    return digits;
}

class Checksum : public ComObject<api7::IChecksum> {
public:
    HRESULT STDMETHODCALLTYPE Add(VARIANT value) override
    {
        // The line break keeps values apart: "ab" then "c" gives other bytes to hash than "a" then
        // "bc".
        return ComCall("IChecksum::Add", [&] { m_added += ToUtf8(ComVariant(value).AsText().View()) + '\n'; });
    }

    HRESULT STDMETHODCALLTYPE Compute(long object, long document, long withContent) override
    {
        ReceiveArgument("IChecksum::Compute", ComVariant(withContent));
        return ComCall("IChecksum::Compute", [&] {
            Require(object == document, "only a whole document has a checksum");
            // If the content cannot be read, the previous text stays.
            m_text = Digest(std::exchange(m_added, {}) + (withContent ? ContentOf(document) : ""));
        });
    }

    HRESULT STDMETHODCALLTYPE GetText(BSTR* text) override
    {
        return ComCall("IChecksum::GetText", text, [&] { return m_text; });
    }

private:
    std::string m_added;
    std::wstring m_text;
};

} // namespace

ComPtr<api7::IChecksum> MakeChecksum()
{
    return Make<Checksum>();
}

} // namespace standin
