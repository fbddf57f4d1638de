#pragma once

#include "platform/framework/text.h"

/// A line of a base or of an ini file taken apart: name=value, [NAME] or [NAME_VALUE]. Nothing is trimmed, and the
/// parts point into the line.
struct cKeyLine {
    enum Kind { kOther = 0, kKey = 1, kSection = 2 };

    explicit cKeyLine(std::wstring_view line);

    bool IsKey() const { return kind == kKey; }
    bool IsSection() const { return kind == kSection; }

    Kind kind = kOther;
    std::wstring_view name;
    std::wstring_view value;
};

/// Gives the line's cKeyLine::Kind. A line of neither kind leaves name and value alone.
int ParseKeyLine(CString& name, CString& value, const CString& line);
