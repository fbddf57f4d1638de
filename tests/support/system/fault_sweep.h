/// Runs a piece of work again and again, each time with another of its host calls failing.
#pragma once

#include <functional>
#include <string>

/// Only `run` is disturbed. The objects that `prepare` and `run` add to the sheet are the flow's own, and are deleted
/// after each try; all that was there before has to stay as it is.
struct Flow {
    using Step = std::function<void()>;

    Step prepare = [] {};
    Step run = {};
    /// Further expectations, for every run.
    Step check = [] {};
    /// Other work that has to succeed after each try. Without it that is the flow itself, which doubles the cost.
    Step next = {};
    /// Whether the flow's own objects may be imperfect now that this call has failed. If not, each of them is as it
    /// was before or as an undisturbed run leaves it.
    std::function<bool(const std::string& call)> excused = [](const std::string&) { return false; };
};

/// Every `count`-th call, so that a long sweep can be spread over several tests.
struct Shard {
    int index = 0;
    int count = 1;
};

/// After each try nothing may be left open or held, the sheet has to be current, and the next work has to succeed.
void SweepHostCalls(const Flow& flow, Shard shard = {});

/// The user of a disturbed command: presses OK wherever it is offered, and Cancel elsewhere.
void ConfirmAll();
