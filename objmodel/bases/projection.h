#pragma once

#include "platform/framework/text.h"

#include <optional>
#include <string_view>

namespace db {

/// Two of an object's sizes as a drawing shows them, by their columns (db::column::kLength and so on).
struct cShownSizes {
    int alongX;
    int alongY;

    /// The other of the two; none when the size is neither.
    std::optional<int> PartnerOf(int size) const;
};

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

    /// The sizes that the view of this name shows: length and width from above, length and height from the front or
    /// the back, width and height from either side. None for a name without a fixed view.
    static std::optional<cShownSizes> SizesShownByName(std::wstring_view name);
    /// The sizes that a projection is drawn in: a GOST symbol is seen from above, whatever its name.
    static std::optional<cShownSizes> SizesShownBy(int type, std::wstring_view name);

    bool operator==(const cProjection&) const = default;

    int type = kScaled;
    CString name;
    /// The fragment that draws the view, within the base's fragment library.
    CString fragment;
};

} // namespace db
