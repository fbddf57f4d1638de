#include "objmodel/bases/projection.h"

#include "objmodel/bases/columns.h"
#include "objmodel/values/literals.h"
#include "platform/framework/format.h"

namespace db {

std::optional<int> cShownSizes::PartnerOf(int size) const
{
    if (size == alongX)
        return alongY;
    if (size == alongY)
        return alongX;
    return std::nullopt;
}

std::optional<cShownSizes> cProjection::SizesShownByName(std::wstring_view name)
{
    if (name == kTop)
        return cShownSizes{column::kLength, column::kWidth};
    if (name == kFront || name == kBack)
        return cShownSizes{column::kLength, column::kHeight};
    if (name == kLeft || name == kRight)
        return cShownSizes{column::kWidth, column::kHeight};
    return std::nullopt;
}

std::optional<cShownSizes> cProjection::SizesShownBy(int type, std::wstring_view name)
{
    return SizesShownByName(type == kGost ? kTop : name);
}

std::optional<cProjection> cProjection::FromViewNumber(int number)
{
    constexpr int kViewsOfAType = 5;
    if (number < 0 || number > 2 * kViewsOfAType)
        return std::nullopt;
    if (number == 0)
        return cProjection{kGost, kGostName, {}};
    if (number <= kViewsOfAType)
        return cProjection{kScaled, Format(L"#%i", number), {}};
    return cProjection{kSimplified, Format(L"#%i", number - kViewsOfAType), {}};
}

std::optional<cProjection> cProjection::FromFragmentName(const CString& fragment)
{
    if (fragment.GetLength() < 2)
        return std::nullopt;
    auto projection = FromViewNumber(TextToInt(fragment.Right(2)));
    if (projection)
        projection->fragment = fragment;
    return projection;
}

} // namespace db
