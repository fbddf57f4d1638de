// Counting and failing host calls, and what libraries left behind.
#include <algorithm>

#include "standin/host/api2d/record_array.h"
#include "standin/host/model/document.h"
#include "standin/host/model/host.h"
#include "standin/host/steering.h"

namespace standin {

// Passes the counting, logging and failing of host calls to the gate that TheGate() returns, so
// these functions share one state and a reset clears it for the rest. The functions from LeftOpen
// on look at the host itself instead: they go through its entity table, its documents and its open
// modes to tell what a library has not closed or released.
int CallCount()
{
    return TheGate().Count();
}

int CallCount(const std::string& name)
{
    return TheGate().Count(name);
}

void StartCallLog()
{
    TheGate().StartLog();
}

std::vector<std::string> TakeCallLog()
{
    return TheGate().TakeLog();
}

void FailCalls(const std::string& name)
{
    TheGate().FailAlways(name);
}

void FailCall(const std::string& name, int nth)
{
    TheGate().FailOnce(name, nth);
}

void FailCall(int nth)
{
    TheGate().FailOnce(nth);
}

std::string LastFailedCall()
{
    return TheGate().LastFailed();
}

void StopFailing()
{
    TheGate().StopFailing();
}

void ResetCalls()
{
    // Puts a fresh gate in place of the old one, so the state it holds goes in one step.
    TheGate() = {};
}

std::vector<std::string> Refusals()
{
    return TheGate().Refusals();
}

std::vector<std::string> LeftOpen()
{
    const Host& state = TheHost();
    std::vector<std::string> open = state.leftBehind;
    // An entity counts when OpenAs gives it a name, unless closing it was tried and failed.
    for (const auto& [reference, entity] : Entities())
        if (const char* name = entity->OpenAs(); name && !entity->closeFailed)
            open.emplace_back(name);
    // A collector that resolves to an object is an unfinished macro object; otherwise it is a
    // group.
    for (const HostRef document : state.documents)
        for (const HostRef collector : Get<Document>(document).collectors)
            open.emplace_back(Find<Object>(collector) ? "open macro object" : "open group");
    if (state.transformation)
        open.emplace_back("transformation");
    if (state.editMode)
        open.emplace_back("edit mode");
    if (state.openSpecObject != 0)
        open.emplace_back("specification object");
    // Makes the answer independent of the order of collection. Duplicates stay, so two open groups
    // give "open group" twice.
    std::ranges::sort(open);
    return open;
}

int LiveArrays()
{
    return std::ranges::count_if(Entities(), [](const auto& entry) { return Find<RecordArray>(entry.first); });
}

int LiveInterfaces()
{
    return LiveInterface::Count();
}

int LiveEntities()
{
    // The first sheet counts from the start.
    TheHost();
    return static_cast<int>(Entities().size());
}

} // namespace standin
