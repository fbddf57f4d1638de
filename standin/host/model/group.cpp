#include "standin/host/model/group.h"

#include <algorithm>
#include <set>
#include <utility>

#include "standin/host/model/document.h"
#include "standin/host/model/host.h"

namespace standin {

namespace {

/// Those of all documents, so that dropping the latest does not depend on how many older ones there are.
std::set<HostRef>& TemporaryGroups()
{
    static auto& groups = *new std::set<HostRef>;
    return groups;
}

} // namespace

const char* Group::OpenAs() const
{
    return std::ranges::any_of(members, &Object::temporary) ? "temporary group" : nullptr;
}

Group& AddGroup(Document& document, bool temporary)
{
    Group& group = Create<Group>();
    group.document = &document;
    group.temporary = temporary;
    document.groups.insert(group.ref);
    if (temporary)
        TemporaryGroups().insert(group.ref);
    return group;
}

void Join(Group& group, Object& object)
{
    Require(object.view->document == group.document, "the object is in another document");
    if (std::ranges::count(object.groups, &group) > 0)
        return;
    group.members.push_back(&object);
    object.groups.push_back(&group);
}

bool Leave(Group& group, Object& object)
{
    if (std::erase(object.groups, &group) == 0)
        return false;
    // From the back: groups are emptied from there.
    group.members.erase(std::find(group.members.rbegin(), group.members.rend(), &object).base() - 1);
    return true;
}

void Dissolve(Group& group)
{
    group.spent = false;
    while (!group.members.empty()) {
        Object& object = *group.members.back();
        Leave(group, object);
        if (object.temporary && object.groups.empty())
            Erase(object);
    }

    if (TheHost().phantom == group.ref)
        TheHost().phantom = 0;
    std::erase(group.document->collectors, group.ref);
    group.document->groups.erase(group.ref);
    TemporaryGroups().erase(group.ref);
    Destroy(group.ref);
}

void Erase(Group& group)
{
    group.spent = false;
    while (!group.members.empty())
        Erase(*group.members.back());
    Dissolve(group);
}

HostRef LatestTemporaryGroup(HostRef since)
{
    const std::set<HostRef>& groups = TemporaryGroups();
    return groups.empty() || *groups.rbegin() < since ? 0 : *groups.rbegin();
}

void DropTemporaryGroups(HostRef since, HostRef except)
{
    const std::vector<HostRef> latest(TemporaryGroups().lower_bound(since), TemporaryGroups().end());
    for (const HostRef reference : latest) {
        Group* group = Find<Group>(reference);
        if (!group || reference == except)
            continue;
        if (std::ranges::count(group->document->collectors, reference) > 0)
            NoteLeftBehind("temporary group never ended");
        Dissolve(*group);
    }
}

void FillBuffer(const std::vector<Object*>& objects)
{
    std::vector<ObjectData> copies;
    for (const Object* object : objects) {
        copies.push_back(DataOf(*object));
        Apply(copies.back(), ParentFrame(*object));
    }
    TheHost().buffer = std::move(copies);
}

Group* TakeBuffer()
{
    if (!TheHost().buffer)
        return nullptr;

    Document& document = ActiveDocument();
    const auto waiting = std::exchange(TheHost().buffer, std::nullopt);
    Group& group = AddGroup(document, /*temporary=*/true);
    for (const ObjectData& data : *waiting)
        Join(group, AddObject(*document.currentView, data, /*temporary=*/true));
    return &group;
}

} // namespace standin
