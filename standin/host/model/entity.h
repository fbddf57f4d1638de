/// Everything that has a host reference. References are never used twice, so a stale one finds nothing.
#pragma once

#include <memory>
#include <unordered_map>

#include "platform/vardel/constants.h"
#include "standin/host/model/gate.h"

namespace standin {

struct Entity {
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    /// What GetObjectParameters answers.
    virtual ObjectType Type() const { return ObjectType::None; }
    /// What LeftOpen calls it; null when it may live on.
    virtual const char* OpenAs() const { return nullptr; }

    HostRef ref = 0;
    /// The library tried to close it, in a call that was made to fail.
    bool closeFailed = false;
};

using EntityTable = std::unordered_map<HostRef, std::unique_ptr<Entity>>;

const EntityTable& Entities();
/// The reference that the next entity will get; all later ones are greater.
HostRef NextReference();
void Register(std::unique_ptr<Entity> entity);
/// Frees the entity alone; the operations of its kind (DeleteObject, CloseDocument...) also undo what points at it.
void Destroy(HostRef reference);

template <class T, class... Arguments>
T& Create(Arguments&&... arguments)
{
    auto entity = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T& created = *entity;
    Register(std::move(entity));
    return created;
}

/// Null when the reference is stale or of another kind.
template <class T = Entity>
T* Find(HostRef reference)
{
    const auto found = Entities().find(reference);
    return found == Entities().end() ? nullptr : dynamic_cast<T*>(found->second.get());
}

/// Refuses a reference that is stale or of another kind.
template <class T = Entity>
T& Get(HostRef reference)
{
    T* entity = Find<T>(reference);
    Require(entity != nullptr, "no such reference, or one of another kind");
    return *entity;
}

} // namespace standin
