#include "standin/host/model/gate.h"

#include <utility>

namespace standin {

namespace {

/// Enough to see what went wrong, while a long run cannot grow without bound.
constexpr std::size_t kMaxRefusals = 200;

} // namespace

bool Gate::Admit(std::string_view call)
{
    auto found = m_calls.find(call);
    if (found == m_calls.end())
        found = m_calls.emplace(call, Calls{}).first;
    Calls& calls = found->second;

    if (m_log)
        m_log->emplace_back(call);
    ++m_count;
    ++calls.count;
    if (m_count != m_failAt && calls.count != calls.failAt && !calls.failAlways)
        return true;
    m_lastFailed = call;
    return false;
}

void Gate::NoteRefusal(std::string_view call, std::string_view reason)
{
    if (m_refusals.size() < kMaxRefusals)
        m_refusals.push_back(std::string(call).append(": ").append(reason));
}

int Gate::Count(std::string_view call) const
{
    const auto found = m_calls.find(call);
    return found == m_calls.end() ? 0 : found->second.count;
}

std::vector<std::string> Gate::TakeLog()
{
    return std::exchange(m_log, std::nullopt).value_or(std::vector<std::string>());
}

void Gate::FailAlways(const std::string& call)
{
    m_calls[call].failAlways = true;
}

void Gate::FailOnce(const std::string& call, int nth)
{
    Calls& calls = m_calls[call];
    calls.failAt = calls.count + nth;
}

void Gate::FailOnce(int nth)
{
    m_failAt = m_count + nth;
}

void Gate::StopFailing()
{
    m_failAt = 0;
    for (auto& [name, calls] : m_calls)
        calls = {calls.count};
}

Gate& TheGate()
{
    // Never destroyed: libraries still call the host while the process ends.
    static Gate& gate = *new Gate;
    return gate;
}

} // namespace standin
