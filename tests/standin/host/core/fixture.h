/// What the tests of the stand-in host share.
#pragma once

#include "standin/host/steering.h"

#include "platform/vardel/iterators.h"
#include "platform/vardel/parameters.h"
#include "platform/vardel/scopes.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

using namespace standin;
using namespace testing;

namespace standin {

inline void PrintTo(Point point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

} // namespace standin

MATCHER_P2(IsAt, x, y, "")
{
    return Length(arg - Point{static_cast<double>(x), static_cast<double>(y)}) < 1e-9;
}

/// Writes a UTF-8 text into the stage and gives its path.
inline std::wstring WriteStageFile(const std::wstring& name, std::string_view text)
{
    const std::wstring path = StageFolder() + L'\\' + name;
    std::ofstream(std::filesystem::path(path), std::ios::binary) << text;
    return path;
}

/// Inserts the fragment that these statements make, and gives the group of its objects.
inline HostRef InsertText(const std::string& statements, const cFragmentPlacement& placement = {})
{
    const std::wstring library = WriteStageFile(L"test.vgl", "fragment \"f\"\n" + statements);
    return InsertFragmentGroup((library + L"|f").c_str(), 0, &placement);
}

struct Drawn {
    HostRef group = 0;
    HostRef macro = 0;
};

/// A temporary group with a macro object that holds one line, as libraries make for the cursor.
inline Drawn DrawTemporaryLine(Point from = {0, 0}, Point to = {100, 0})
{
    const host::GroupScope group(GroupKind::Temporary);
    BeginMacroObject();
    DrawLineSegment(from.x, from.y, to.x, to.y, LineStyle::Main);
    return {group.Get(), EndMacroObject()};
}

inline bool Store(HostRef macro)
{
    return WriteLibraryObjectData(macro, "abc", 3, L"lib.vlx", L"lib") && CommitLibraryObject(macro);
}

inline HostRef Specify(HostRef macro, const wchar_t* text, const wchar_t* library = L"graphic.lyt")
{
    CreateSpecObject(library, 1, 20, 0);
    SetSpecColumnText(5, 1, text);
    LinkSpecObject(macro);
    return EndSpecObject();
}
