#pragma once

#include <utility>

/// The result of `work`, or `onError` when it raises anything. Whatever the host or another library calls runs its work
/// here, so that no error crosses the library's boundary.
template <class Result, class Work>
Result Guarded(Result onError, Work&& work) noexcept
{
    try {
        return std::forward<Work>(work)();
    } catch (...) {
        return onError;
    }
}

/// The same for work without a result: an error just ends it.
template <class Work>
void Guarded(Work&& work) noexcept
{
    try {
        std::forward<Work>(work)();
    } catch (...) {
        // The caller has no way of being told.
    }
}

/// Runs an action on every way out of a scope.
template <class Action>
class cScopeExit {
public:
    explicit cScopeExit(Action action) : m_action(std::move(action)) {}
    cScopeExit(const cScopeExit&) = delete;
    cScopeExit& operator=(const cScopeExit&) = delete;
    ~cScopeExit() { m_action(); }

private:
    Action m_action;
};
