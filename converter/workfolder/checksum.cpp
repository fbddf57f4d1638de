/*
 * Feeds the host's checksum service and reads its result. For network symbols the attributes have
 * to be added to the same service object before ComputeChecksum is called on it, since that is
 * where the added values are held.
 */
#include "converter/workfolder/checksum.h"

#include "converter/services/errors.h"
#include "platform/vardel/constants.h"
#include "platform/vardel/iterators.h"
#include "platform/vardel/parameters.h"

namespace {

/// The value of a connection point's attribute. What its fields mean is the network libraries' business.
#pragma pack(push, 1)
struct cPointAttribute {
    std::int32_t firstInteger;
    std::int32_t secondInteger;
    float firstReal;
    float secondReal;
    float thirdReal;
    std::uint8_t text[510];
    std::int32_t lastInteger;
};
#pragma pack(pop)
// The fields before the last integer take 5 * 4 + 510 = 530 bytes. Without the packing the
// compiler would align that integer to 532, and the block would no longer match the size that is
// read.
static_assert(sizeof(cPointAttribute) == 534 && offsetof(cPointAttribute, lastInteger) == 530);

} // namespace

ChecksumService GetChecksumService(cHostAutomation& host)
{
    return host.GetHostApplication7().Get(&api7::IApplication::GetChecksum);
}

void AddUtilnetChecksumAttributes(const ChecksumService& checksum)
{
    const auto attributes = host::Attributes(host::kCurrent, host::attribute::kConnectionPoint);
    if (!attributes) {
        ThrowDAException(L"Ошибка при добавлении атрибутов в checksum(для UtilNet)! \t\t\t\t\t\t\t\t\t\t      "
                         L"Не создан итератор по атрибуту POINT_ATTR");
    }
    for (const auto& [attribute, owner] : attributes) {
        cPointParameters point;
        cPointAttribute value{};
        // An attribute whose owner is not a point, or whose value cannot be read, adds nothing and
        // does not stop the others.
        if (host::GetParameters(owner, point) != ObjectType::Point ||
            !ReadAttributeValue(attribute, 0, 0, &value, sizeof value))
            continue;
        // The values go in one by one in this order, which differs from the order in the record;
        // the text field is left out.
        const ComVariant parts[] = {value.lastInteger,
                                    value.firstReal,
                                    value.firstInteger,
                                    value.secondInteger,
                                    value.secondReal,
                                    value.thirdReal,
                                    point.x,
                                    point.y};
        for (const ComVariant& part : parts)
            checksum.Call(&api7::IChecksum::Add, part);
    }
}

CString ComputeChecksum(const ChecksumService& checksum, HostRef object, HostRef document)
{
    checksum.Call(&api7::IChecksum::Compute, object, document, HostFlag(true));
    // The text is fetched from the service in a second call, so it belongs to the Compute just
    // above.
    return checksum.Get(&api7::IChecksum::GetText).View();
}
