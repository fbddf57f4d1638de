#include "standin/host/model/entity.h"

namespace standin {

namespace {

/// Far from the small numbers that a caller might pass by mistake.
HostRef g_nextReference = 0x10000;

EntityTable& Table()
{
    // Never destroyed: libraries still call the host while the process ends.
    static EntityTable& table = *new EntityTable;
    return table;
}

} // namespace

const EntityTable& Entities()
{
    return Table();
}

HostRef NextReference()
{
    return g_nextReference;
}

void Register(std::unique_ptr<Entity> entity)
{
    const HostRef reference = entity->ref = g_nextReference++;
    Table().emplace(reference, std::move(entity));
}

void Destroy(HostRef reference)
{
    // Out of the table first, so that its destructor may destroy others.
    const auto node = Table().extract(reference);
}

} // namespace standin
