#include "objmodel/bases/projection.h"

#include "objmodel/values/literals.h"
#include "platform/framework/format.h"

namespace db {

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
