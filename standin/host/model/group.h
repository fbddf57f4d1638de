/// Groups, which name objects without holding them, and the group buffer.
#pragma once

#include <vector>

#include "standin/host/model/object.h"

namespace standin {

struct Group : Entity {
    ObjectType Type() const override { return ObjectType::Group; }
    /// A temporary group counts as left open while it holds an object that no view lists.
    const char* OpenAs() const override;

    Document* document = nullptr;
    std::vector<Object*> members;
    bool temporary = false;
    /// The host kept its object. Nobody will delete the group, so it goes with its last member.
    bool spent = false;
};

Group& AddGroup(Document& document, bool temporary);
void Join(Group& group, Object& object);
/// False when it was no member.
bool Leave(Group& group, Object& object);
/// Ends the group. Its members stay, except temporary ones that no other group leads to.
void Dissolve(Group& group);
/// Deletes the group and its members.
void Erase(Group& group);
/// The last temporary group made from that reference on; 0 for none.
HostRef LatestTemporaryGroup(HostRef since);
/// Dissolves the temporary groups made from that reference on, except one, as the end of a command, a request or one
/// of its events does. One that was never ended counts as left open.
void DropTemporaryGroups(HostRef since, HostRef except = 0);

/// Replaces what waits in the buffer by copies of the objects.
void FillBuffer(const std::vector<Object*>& objects);
/// Empties the buffer into a temporary group of the current view; null when nothing waits.
Group* TakeBuffer();

} // namespace standin
