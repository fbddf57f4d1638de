/// What the calls of the 2D API share.
#pragma once

#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/vardel/api2d.h"
#include "standin/host/model/document.h"
#include "standin/host/model/host.h"

namespace standin {

/// A host call that closes something. When it is made to fail, the thing stays open through no fault of the library.
template <class Body>
int ClosingCall(std::string_view call, HostRef reference, Body&& body) noexcept
{
    return Guarded(call, 0, [&] {
        if (TheGate().Admit(call))
            return body(), 1;
        if (Entity* entity = Find(reference))
            entity->closeFailed = true;
        return 0;
    });
}

/// The body of a call that deletes objects or groups. One that was still open, collecting new objects or columns, goes
/// all the same, but counts as left open.
template <class Body>
void DeletingOpen(Body&& body)
{
    std::vector<std::pair<HostRef, const char*>> open;
    for (const HostRef document : TheHost().documents)
        for (const HostRef collector : Get<Document>(document).collectors)
            open.emplace_back(collector, Find<Object>(collector) ? "open macro object deleted" : "open group deleted");
    if (TheHost().openSpecObject != 0)
        open.emplace_back(TheHost().openSpecObject, "open specification object deleted");
    body();
    for (const auto& [reference, what] : open)
        if (!Find(reference))
            NoteLeftBehind(what);
}

/// A host call that ends a mode. It ends it even when it is made to fail, or no later command could work.
template <class Body>
auto EndingCall(std::string_view call, Body&& body) noexcept
{
    using Result = std::invoke_result_t<Body>;
    return Guarded(call, Result{}, [&] {
        const bool admitted = TheGate().Admit(call);
        const Result result = body();
        return admitted ? result : Result{};
    });
}

inline void RequireFinite(std::initializer_list<double> values)
{
    for (const double value : values)
        Require(std::isfinite(value), "a value is not finite");
}

inline std::wstring RequiredText(const wchar_t* text)
{
    return &Required(text);
}

/// Refuses a buffer that is too small.
inline void PutText(std::wstring_view text, wchar_t* buffer, int size)
{
    Require(buffer != nullptr && std::ssize(text) < size, "the buffer is too small");
    buffer[text.copy(buffer, text.size())] = L'\0';
}

template <class T>
void PutIfWanted(T* output, const std::type_identity_t<T>& value)
{
    if (output)
        *output = value;
}

/// An object, or the members of a group.
inline std::vector<Object*> Targets(HostRef reference)
{
    const ObjectType type = Get(reference).Type();
    Require(type != ObjectType::Document && type != ObjectType::View, "neither an object nor a group");
    return ObjectsOf(reference);
}

/// Closes the innermost open group or macro object, which must be of that kind.
template <class Collector>
Collector& EndCollecting()
{
    std::vector<HostRef>& collectors = ActiveDocument().collectors;
    Collector* innermost = collectors.empty() ? nullptr : Find<Collector>(collectors.back());
    Require(innermost != nullptr, "nothing of that kind is open");
    collectors.pop_back();
    return *innermost;
}

inline Object& GetMacro(HostRef reference)
{
    Object& object = Get<Object>(reference);
    Require(object.Type() == ObjectType::Macro, "not a macro object");
    return object;
}

} // namespace standin
