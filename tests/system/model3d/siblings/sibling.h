/// What the two small libraries that play the steel-structure libraries have in common.
#pragma once

#include "platform/vardel/constants.h"

#include <string>
#include <vector>

/// What a test tells a sibling, and what the sibling has seen. Its export "State" gives the address.
struct SiblingState {
    /// In the ANSI code page. One of 255 bytes fills its array item and has no terminator.
    std::vector<std::string> offered;
    std::wstring partFile;

    int builds = 0;
    std::vector<std::string> received;
    std::string copyFolder;
};

extern "C" SiblingState* State();

/// Adds a beam for the n-th text unless it is empty: named by it, at (1000 n, 0, 0), with the length L = 6000 + n.
void BuildBeams(HostRef document, HostRef texts);
