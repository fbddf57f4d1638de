#pragma once

#include "converter/services/host_automation.h"
#include "platform/framework/text.h"
#include "platform/vardel/automation/api7_fragments.h"
#include "platform/vardel/constants.h"

using ChecksumService = ComPtr<api7::IChecksum>;

ChecksumService GetChecksumService(cHostAutomation& host);

/// Makes the connection points of the current document, a symbol of an engineering network, part of the next checksum.
void AddUtilnetChecksumAttributes(const ChecksumService& checksum);

/// Compute takes a reference in two places; for a document, its own reference in both.
CString ComputeChecksum(const ChecksumService& checksum, HostRef object, HostRef document);
inline CString ComputeChecksum(const ChecksumService& checksum, HostRef document)
{
    return ComputeChecksum(checksum, document, document);
}
