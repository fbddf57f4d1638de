/// What every call into the library passes: the counting, the failure that a test has ordered, and the last error.
#pragma once

#include <exception>
#include <string_view>

namespace standin::norvan {

void RememberError(std::string_view utf8);

/// Counts an IDbEditor call; throws when it is the one that is to fail.
void PassGate();

/// Runs `work`. What it throws becomes the last error and a false result.
template <class Work>
bool Guarded(Work work)
{
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        RememberError(error.what());
        return false;
    }
}

/// One IDbEditor call.
template <class Work>
bool EditorCall(Work work)
{
    return Guarded([&] {
        PassGate();
        work();
    });
}

} // namespace standin::norvan
