// Groups and the group buffer.
#include <ranges>

#include "standin/host/api2d/support.h"
#include "standin/host/model/group.h"
#include "standin/host/render/painter.h"

using namespace standin;

namespace {

// Returns a vector by value, so callers can change the group or erase its members while they walk
// the list.
std::vector<Object*> MembersOf(HostRef group)
{
    return ObjectsOf(Get<Group>(group).ref);
}

// Replaces an insertion by its children, which become separate objects of the same view and join
// the group. The frame applies the insertion's own placement first and then that of its parents.
// Without a parent, an insertion at (10, 5) with scale 2 and angle 0 takes the child's point (1,
// 0) to (12, 5).
void Explode(Group& group, Object& insertion)
{
    const Transform frame = ParentFrame(insertion) * insertion.placement.ToTransform();
    for (ObjectData& data : DataOf(insertion).children) {
        Apply(data, frame);
        Join(group, AddObject(*insertion.view, data, insertion.temporary));
    }
    // Last, because the loop still reads the insertion's view and its temporary flag.
    Erase(insertion);
}

} // namespace

HostRef __stdcall BeginGroup(GroupKind kind)
{
    return HostCall(__func__, [&] {
        Document& document = ActiveDocument();
        // The new group goes to the end of the collectors, and emplace_back returns the reference
        // stored there, which is also the result.
        return document.collectors.emplace_back(AddGroup(document, kind == GroupKind::Temporary).ref);
    });
}

int __stdcall EndGroup()
{
    // The comma drops what EndCollecting gives, so the answer is 1 once it has returned.
    return EndingCall(__func__, [] { return EndCollecting<Group>(), 1; });
}

int __stdcall ResetGroup(HostRef group, GroupReset reset)
{
    return HostCall(__func__, [&] {
        Group& emptied = Get<Group>(group);
        // Leave shortens the list, which is what ends the loop. Members that are not temporary
        // stay in the drawing. DeleteTemporaryObjects erases a temporary one even if another group
        // still holds it; otherwise it goes only with its last group.
        while (!emptied.members.empty()) {
            Object& member = *emptied.members.back();
            Leave(emptied, member);
            // Without a group nothing would lead to a temporary object any more.
            if (member.temporary && (reset == GroupReset::DeleteTemporaryObjects || member.groups.empty()))
                Erase(member);
        }
    });
}

int __stdcall AddObjectToGroup(HostRef group, HostRef object)
{
    return HostCall(__func__, [&] {
        Group& joined = Get<Group>(group);
        for (Object* target : Targets(object))
            Join(joined, *target);
    });
}

int __stdcall ExcludeObjectFromGroup(HostRef group, HostRef object)
{
    return HostCall(__func__, [&] {
        Object& member = Get<Object>(object);
        // Leave tells whether the object was a member, so a temporary object from elsewhere is
        // refused and not erased below.
        Require(Leave(Get<Group>(group), member), "not a member of the group");
        if (member.temporary && member.groups.empty())
            Erase(member);
    });
}

int __stdcall DetachGroup(HostRef group)
{
    return ClosingCall(__func__, group, [&] { DeletingOpen([&] { Dissolve(Get<Group>(group)); }); });
}

int __stdcall ExplodeGroup(HostRef group)
{
    return HostCall(__func__, [&] {
        Group& exploded = Get<Group>(group);
        exploded.spent = false;
        // The list is a copy, so Explode can add children and erase the insertion during the loop.
        // Insertions among the new children are not in it and stay whole until the next call.
        for (Object* member : MembersOf(group))
            if (member->Type() == ObjectType::FragmentInsertion)
                Explode(exploded, *member);
    });
}

int __stdcall SetDrawOrder(HostRef group, HostRef other, DrawOrder order)
{
    return HostCall(__func__, [&] {
        const std::vector<Object*> objects = Targets(group);
        // Objects A, B and C are raised in that order, so C ends in front and their order among
        // themselves is kept. Sending them back needs the reverse walk for the same reason: C, B,
        // then A at the very back.
        if (order == DrawOrder::ToFront) {
            for (Object* object : objects)
                BringToFront(*object);
            return;
        }
        // The very back is behind anything.
        Require(order == DrawOrder::ToBack || (order == DrawOrder::Behind && Find(other)), "unknown order");
        for (Object* object : objects | std::views::reverse)
            SendToBack(*object);
    });
}

int __stdcall PutGroupToBuffer(HostRef group, int copy)
{
    return HostCall(__func__, [&] {
        // The buffer is filled first, because the members can no longer be read from the group
        // once it is erased.
        FillBuffer(MembersOf(group));
        if (!copy)
            Erase(Get<Group>(group));
    });
}

HostRef __stdcall GetGroupFromBuffer()
{
    return HostCall(__func__, []() -> HostRef {
        const Group* group = TakeBuffer();
        return group ? group->ref : 0;
    });
}

int __stdcall DrawGroupInWindow(HWND window, HostRef group)
{
    return HostCall(__func__, [&] {
        const std::vector<Object*> members = MembersOf(group);
        RECT client;
        // An empty client area must not get through: its width and height are divisors below.
        Require(GetClientRect(window, &client) && !IsRectEmpty(&client), "no such window, or an empty one");

        // The deleter releases the context on every way out, even if Paint throws. It is not
        // called for a null context.
        const std::unique_ptr<HDC__, std::function<void(HDC)>> context(
            GetDC(window), [window](HDC released) { ReleaseDC(window, released); });
        Require(context != nullptr, "the window has no device context");
        FillRect(context.get(), &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        // The fit ends on the right and bottom edges, which lie one pixel outside the window.
        const Transform inside = Transform::Scale(1.0 - 1.0 / client.right, 1.0 - 1.0 / client.bottom);
        // The fit is applied first, then the shrinking. In a window 200 pixels wide the fit's
        // right edge at 200 moves to 199, the last column.
        Paint(context.get(), members, inside * FitExtent(Extent(members), client.right, client.bottom));
    });
}
