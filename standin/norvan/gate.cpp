/*
 * Keeps the last error and the call counter, which all editors in the process share, and exports
 * access to them. PassGate counts first and then compares for equality, so an ordered failure
 * strikes once and later calls go through.
 */
#include "standin/norvan/gate.h"

#include "standin/norvan/session.h"

#include "platform/norvan/data_access.h"
#include "standin/norvan/steering.h"

namespace standin::norvan {
namespace {

std::wstring g_lastError;
int g_calls = 0;
int g_failingCall = 0;

} // namespace

void RememberError(std::string_view utf8)
{
    g_lastError = FromUtf8(utf8);
}

void PassGate()
{
    if (++g_calls == g_failingCall)
        throw std::runtime_error(ToUtf8(kNorvanInjectedError));
}

} // namespace standin::norvan

using namespace standin::norvan;

extern "C" __declspec(dllexport) const wchar_t* __stdcall nvGetLastDBError()
{
    // The pointer holds only until the next error replaces the text.
    return g_lastError.c_str();
}

extern "C" __declspec(dllexport) void nvStandinFailCall(int n)
{
    g_calls = 0;
    g_failingCall = n;
}

extern "C" __declspec(dllexport) int nvStandinCallCount()
{
    return g_calls;
}
