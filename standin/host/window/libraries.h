#pragma once

#include <memory>
#include <string>
#include <vector>

#include "standin/host/steering.h"

namespace standin {

/// What a library offers the user, as its exports and resources describe it.
struct LibraryCommands {
    struct Command {
        unsigned id = 0;
        std::wstring text;
    };

    /// A library without a menu resource has the one command "Run".
    std::vector<Command> menu;
    std::vector<Command> toolbar;
    /// The 24-pixel bitmap of a command is this resource number plus its id.
    unsigned firstBitmap = 0;
};

struct LoadedLibrary {
    std::unique_ptr<Library> library;
    LibraryCommands commands;
};

/// Every application library (*.vlx) under the stage's folder "libs", loaded for as long as the object lives.
class Libraries {
public:
    Libraries();

    /// The library with the most commands comes first.
    const std::vector<LoadedLibrary>& All() const { return m_loaded; }
    /// The files that did not load.
    const std::vector<std::wstring>& Failures() const { return m_failures; }
    /// The library that edits an object; null for none.
    const Library* OwnerOf(HostRef object) const;

private:
    std::vector<LoadedLibrary> m_loaded;
    std::vector<std::wstring> m_failures;
};

} // namespace standin
