#pragma once

#include "platform/framework/text.h"

#include <optional>

namespace db {

/// One view of a folder's objects.
struct cProjection {
    /// The types.
    static constexpr int kScaled = 0;
    static constexpr int kSimplified = 1;
    static constexpr int kGost = 2;

    /// The names that have a fixed meaning; a base may use others too.
    static constexpr wchar_t kTop[] = L"#1";
    static constexpr wchar_t kFront[] = L"#2";
    static constexpr wchar_t kBack[] = L"#3";
    static constexpr wchar_t kLeft[] = L"#4";
    static constexpr wchar_t kRight[] = L"#5";
    static constexpr wchar_t kGostName[] = L"GOST";

    /// Type and name by a view's number: 0 is the GOST symbol, 1 to 5 the scaled views, 6 to 10 the simplified ones.
    static std::optional<cProjection> FromViewNumber(int number);
    /// The same from the last two characters of a fragment's name, which becomes the projection's fragment.
    static std::optional<cProjection> FromFragmentName(const CString& fragment);

    bool operator==(const cProjection&) const = default;

    int type = kScaled;
    CString name;
    /// The fragment that draws the view, within the base's fragment library.
    CString fragment;
};

} // namespace db
