#include "tests/support/system/designer.h"

#include "resources/plotix/resource_ids.h"
#include "standin/driver/play.h"

#include <algorithm>
#include <ranges>

using standin::CursorEvent;
using standin::Point;

namespace {

void PlayOrThrow(const std::function<void()>& call, const std::function<void()>& script)
{
    if (const std::string failure = driver::Play(call, script); !failure.empty())
        throw std::runtime_error(failure);
}

HostRef TheOnly(const std::vector<HostRef>& added)
{
    if (added.size() != 1)
        throw std::runtime_error("the command added " + std::to_string(added.size()) + " objects instead of one");
    return added.front();
}

/// Watches an edit, which may replace the edited object by one other, and change nothing else in the sheet.
class EditWatch {
public:
    explicit EditWatch(HostRef object) : m_object(object), m_before(standin::SheetObjects())
    {
        standin::TakeReplacements();
    }

    HostRef Check(HostRef successor) const
    {
        std::vector<standin::Replacement> expected;
        if (successor != m_object)
            expected.push_back({m_object, successor});
        if (standin::TakeReplacements() != expected)
            throw std::runtime_error("the edit replaced other objects than the edited one");

        std::vector<HostRef> expectedSheet = m_before;
        std::ranges::replace(expectedSheet, m_object, successor);
        if (standin::SheetObjects() != expectedSheet)
            throw std::runtime_error("the edit added or lost objects");
        return successor;
    }

private:
    HostRef m_object;
    std::vector<HostRef> m_before;
};

} // namespace

void ObjectDialog::Select(const driver::Texts& path) const
{
    Item(IDC_TREE).SelectTreePath(path);
}

void ObjectDialog::SetMode(const std::wstring& mode) const
{
    Item(IDC_PLACEMENT_MODE).PickItem(mode);
}

void ObjectDialog::SetLength(const std::wstring& millimetres) const
{
    Item(IDC_LENGTH).ReplaceText(millimetres);
}

void ObjectDialog::SetMark(const std::wstring& mark) const
{
    Item(IDC_POSITION).ReplaceText(mark);
}

void ObjectDialog::SetLevel(const std::wstring& metres) const
{
    Item(IDC_RELATIVE_LEVEL).ReplaceText(metres);
}

void ObjectDialog::SetInSpecification(bool on) const
{
    if (const Window box = Item(IDC_IN_SPECIFICATION); box.IsChecked() != on)
        box.Click();
}

Designer::Designer()
{
    Reload();
}

void Designer::Reload()
{
    Unload();
    m_library = standin::Library::Load(L"libs\\plotix\\plotix_old.vlx");
    if (!m_library)
        throw std::runtime_error("plotix_old.vlx does not load");
}

void Designer::RunCommand(unsigned command, const std::function<void()>& script) const
{
    PlayOrThrow([&] { m_library->Run(command); }, script);
}

std::vector<HostRef> Designer::Insert(const driver::Texts& path, const std::wstring& mode,
                                      const std::vector<CursorEvent>& events, const Adjust& adjust) const
{
    const std::vector<HostRef> before = standin::SheetObjects();
    standin::QueueEvents(events);
    RunCommand(IDM_OBJECT, [&] {
        const ObjectDialog dialog;
        dialog.Select(path);
        dialog.SetMode(mode);
        if (adjust)
            adjust(dialog);
        dialog.Ok();
    });
    standin::DiscardEvents();

    std::vector<HostRef> added = standin::SheetObjects();
    std::erase_if(added, [&](HostRef object) { return std::ranges::find(before, object) != before.end(); });
    return added;
}

HostRef Designer::Place(const driver::Texts& path, Point at, const Adjust& adjust) const
{
    return TheOnly(Insert(path, ObjectDialog::kByPoint, {CursorEvent::Click(at.x, at.y)}, adjust));
}

HostRef Designer::PlaceTurned(const driver::Texts& path, Point at, double angle, const Adjust& adjust) const
{
    return TheOnly(Insert(path, ObjectDialog::kByPointAndAngle, {CursorEvent::Click(at.x, at.y, angle)}, adjust));
}

HostRef Designer::PlaceBetween(const driver::Texts& path, Point from, Point to, const Adjust& adjust) const
{
    const std::vector events = {CursorEvent::Click(from.x, from.y), CursorEvent::Move(to.x, to.y),
                                CursorEvent::Click(to.x, to.y)};
    return TheOnly(Insert(path, ObjectDialog::kByTwoPoints, events, adjust));
}

HostRef Designer::Edit(HostRef object, const Adjust& adjust) const
{
    const EditWatch watch(object);
    HostRef edited = 0;
    PlayOrThrow([&] { edited = m_library->Edit(object); },
                [&] {
                    const ObjectDialog dialog;
                    if (adjust)
                        adjust(dialog);
                    dialog.Ok();
                });
    return watch.Check(edited);
}

std::unique_ptr<standin::HotPointSession> Designer::Grab(HostRef object) const
{
    auto session = standin::HotPointSession::Open(*m_library, object);
    if (!session)
        throw std::runtime_error("the library offers no hot points for the object");
    return session;
}

HostRef Designer::Drag(HostRef object, int hotPoint, Point to) const
{
    const EditWatch watch(object);
    const auto session = Grab(object);
    if (!session->Drag(hotPoint, to))
        throw std::runtime_error("the library refused the drag");
    return watch.Check(session->Object());
}
