/// Keeps errors on this side of a library's boundary. Whatever the host or another library calls runs its work here.
#pragma once

#include <utility>

/// The result of `work`, or `onError` when it raises anything.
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
