#include "tests/support/ui/drive.h"

#include <gtest/gtest.h>

void Drive(const std::function<void()>& call, const std::function<void()>& script, std::source_location where)
{
    const std::string failure = driver::Play(call, script);
    if (!failure.empty())
        ADD_FAILURE_AT(where.file_name(), where.line()) << failure;
}
