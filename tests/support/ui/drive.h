#pragma once

#include "standin/driver/play.h"
#include "standin/driver/property_list.h"
#include "standin/driver/system_dialogs.h"
#include "standin/driver/window.h"

#include <source_location>

/// driver::Play for tests: a step that fails, or a window left open, fails the test. EXPECT works inside the script.
void Drive(const std::function<void()>& call, const std::function<void()>& script,
           std::source_location where = std::source_location::current());
