/// What feeds a library's point request.
#pragma once

#include <functional>

#include "platform/vardel/constants.h"
#include "standin/host/types/geometry.h"

struct HINSTANCE__;
struct IUnknown;

namespace standin {

struct CursorEvent {
    enum class Kind { Move, Click, Cancel, Action };

    static CursorEvent Move(double x, double y, double angle = 0.0) { return {Kind::Move, {x, y}, angle}; }
    static CursorEvent Click(double x, double y, double angle = 0.0) { return {Kind::Click, {x, y}, angle}; }
    static CursorEvent Cancel() { return {Kind::Cancel}; }
    /// Runs in the middle of the request: to look at the sheet, or to use the property panel. When the request has a
    /// panel, the library's callback then gets a move at the cursor's last place, so that it can end the request.
    static CursorEvent Do(std::function<void()> action) { return {Kind::Action, {}, 0.0, std::move(action)}; }

    Kind kind = Kind::Cancel;
    Point point{};
    /// Counts only in a request for a point and an angle.
    double angle = 0.0;
    std::function<void()> action{};
};

struct RequestInfo {
    bool wantsAngle = false;
    /// The property manager that the library wants shown; null for none.
    IUnknown* panel = nullptr;
    /// The clicks so far; more than 0 only in a request that clicks do not end.
    int clicks = 0;
    /// What the library put into its request and phantom records, which the host only reports.
    int flag = 0;
    HINSTANCE__* module = nullptr;
    /// Both 0 for a request without a phantom.
    PhantomKind phantomKind = {};
    double phantomScale = 0.0;
};

/// Waits for the next event of a request.
using EventSource = std::function<CursorEvent(const RequestInfo&)>;

} // namespace standin
