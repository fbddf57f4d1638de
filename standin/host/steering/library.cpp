// Loading libraries, running their commands and feeding their requests.
#include <filesystem>
#include <utility>

#include "standin/host/model/document.h"
#include "standin/host/model/group.h"
#include "standin/host/model/host.h"
#include "standin/host/session/session.h"
#include "standin/host/steering.h"

namespace standin {

namespace {

using NameExport = const wchar_t* __stdcall();
using CommandExport = void __stdcall(unsigned);

std::wstring TextFrom(NameExport* function)
{
    // A missing export and a null answer both read as an empty text.
    const wchar_t* text = function ? function() : nullptr;
    return text ? text : L"";
}

} // namespace

std::wstring StageFolder()
{
    return ProgramFolder();
}

std::unique_ptr<Library> Library::Load(const std::wstring& path)
{
    // A relative path is taken from the program's folder; an absolute one replaces that folder
    // altogether.
    const std::filesystem::path file = (std::filesystem::path(ProgramFolder()) / path).make_preferred();
    const HMODULE module = LoadLibraryW(file.c_str());
    return std::unique_ptr<Library>(module ? new Library(module) : nullptr);
}

Library::Library(HMODULE module) : m_module(module) {}

Library::~Library()
{
    // Pointers got through Export end with the module, so a hot point session, which keeps one,
    // must be destroyed before its library.
    FreeLibrary(m_module);
}

HMODULE Library::Module() const
{
    return m_module;
}

std::wstring Library::Name() const
{
    return TextFrom(Export<NameExport>("LIBRARYNAMEW"));
}

std::wstring Library::DisplayName() const
{
    const std::wstring name = TextFrom(Export<NameExport>("DisplayLibraryNameW"));
    return name.empty() ? Name() : name;
}

void Library::Run(unsigned command) const
{
    // Marks the start, so that only temporary groups made during this command are dropped
    // afterwards. Without the export no command runs, but the redraw is still requested.
    const HostRef since = NextReference();
    if (auto* entry = Export<CommandExport>("LIBRARYENTRY"))
        entry(command);
    DropTemporaryGroups(since);
    RequestRedraw();
}

void EndCommand()
{
    // Starting from 0 takes in the temporary groups of earlier commands too.
    DropTemporaryGroups(/*since=*/0);
    RequestRedraw();
}

HostRef Library::Edit(HostRef object, unsigned command) const
{
    const Object* edited = Find<Object>(object);
    if (!edited)
        return 0;
    // The command works on the active document and current view, so both are switched to those of
    // the object first.
    Activate(*edited->view->document);
    edited->view->document->currentView = edited->view;

    SetEdited(object);
    Run(command);
    // Read before the edited object is cleared. It is the same object unless the command changed
    // it.
    const HostRef successor = TheSession().edited;
    SetEdited(0);
    return successor;
}

void SetObjectToEdit(HostRef object)
{
    SetEdited(object);
}

HostRef ObjectToEdit()
{
    return TheSession().edited;
}

std::vector<Replacement> TakeReplacements()
{
    // Leaves an empty list behind, so a replacement is handed out once.
    return std::exchange(TheSession().replacements, {});
}

void QueueEvents(const std::vector<CursorEvent>& events)
{
    std::deque<CursorEvent>& queue = TheSession().events;
    // Appends, so events still waiting come first.
    queue.insert(queue.end(), events.begin(), events.end());
}

int DiscardEvents()
{
    const int count = static_cast<int>(TheSession().events.size());
    TheSession().events.clear();
    return count;
}

void SetEventSource(EventSource source)
{
    TheSession().eventSource = std::move(source);
}

std::optional<RequestInfo> RunningRequest()
{
    return TheSession().request;
}

HostRef Phantom()
{
    return TheHost().phantom;
}

} // namespace standin
