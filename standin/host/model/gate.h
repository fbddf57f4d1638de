/// The one gate that every call of any of the host's APIs passes.
#pragma once

#include <exception>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace standin {

/// Thrown inside the host when it refuses a call; HostCall turns it into the call's failure.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void Require(bool condition, const char* reason)
{
    if (!condition)
        throw Refusal(reason);
}

/// What a pointer argument points at; refuses null.
template <class T>
T& Required(T* pointer)
{
    Require(pointer != nullptr, "null pointer");
    return *pointer;
}

/// Counts calls, and fails those that it was told to.
class Gate {
public:
    /// False when the call is to fail.
    bool Admit(std::string_view call);
    void NoteRefusal(std::string_view call, std::string_view reason);

    int Count() const { return m_count; }
    int Count(std::string_view call) const;
    const std::string& LastFailed() const { return m_lastFailed; }
    const std::vector<std::string>& Refusals() const { return m_refusals; }

    void StartLog() { m_log.emplace(); }
    std::vector<std::string> TakeLog();

    void FailAlways(const std::string& call);
    void FailOnce(const std::string& call, int nth);
    void FailOnce(int nth);
    void StopFailing();

private:
    struct Calls {
        int count = 0;
        int failAt = 0;
        bool failAlways = false;
    };

    std::map<std::string, Calls, std::less<>> m_calls;
    int m_count = 0;
    int m_failAt = 0;
    std::string m_lastFailed;
    std::vector<std::string> m_refusals;
    std::optional<std::vector<std::string>> m_log;
};

Gate& TheGate();

/// Runs a call's body; `failure` is the answer when the body throws.
template <class Result, class Body>
Result Guarded(std::string_view call, Result failure, Body&& body) noexcept
{
    try {
        return body();
    } catch (const std::exception& error) {
        TheGate().NoteRefusal(call, error.what());
        return failure;
    }
}

/// Runs a host call: `failure` is its answer when the gate fails it or the body throws.
template <class Result, class Body>
Result HostCall(std::string_view call, Result failure, Body&& body) noexcept
{
    return Guarded(call, failure, [&]() -> Result { return TheGate().Admit(call) ? Result(body()) : failure; });
}

/// The same for a call that fails with 0 or null. A body without a result answers 1.
template <class Body>
auto HostCall(std::string_view call, Body&& body) noexcept
{
    using Result = std::invoke_result_t<Body>;
    if constexpr (std::is_void_v<Result>)
        return HostCall(call, 0, [&] { return body(), 1; });
    else
        return HostCall(call, Result{}, body);
}

/// A member of every interface object that the host hands out, so that the live ones can be counted.
class LiveInterface {
public:
    LiveInterface() { ++s_count; }
    LiveInterface(const LiveInterface&) : LiveInterface() {}
    ~LiveInterface() { --s_count; }

    static int Count() { return s_count; }

private:
    static inline int s_count = 0;
};

} // namespace standin
