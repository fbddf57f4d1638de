#include "standin/host/model/validity.h"

#include <unordered_set>

#include "standin/host/model/entity.h"

namespace standin {

namespace {

/// References are never used twice, so one that is gone can stay here.
std::unordered_set<HostRef>& Invalid()
{
    static std::unordered_set<HostRef> invalid;
    return invalid;
}

} // namespace

void ReportInvalid(HostRef object)
{
    Invalid().insert(object);
}

bool IsReportedValid(HostRef object)
{
    return Find(object) != nullptr && !Invalid().contains(object);
}

} // namespace standin
