#include "objdialog/object/shown_sizes.h"

#include "objmodel/bases/projection.h"

bool IsSizeShown(int size, int projectionType, std::wstring_view projectionName)
{
    return GetPartnerSize(size, projectionType, projectionName).has_value();
}

std::optional<int> GetPartnerSize(int size, int projectionType, std::wstring_view projectionName)
{
    using db::cProjection;
    // A GOST symbol is drawn as seen from above, and a name of a fixed view shows that view's sizes besides.
    for (const auto& shown :
         {cProjection::SizesShownBy(projectionType, projectionName), cProjection::SizesShownByName(projectionName)}) {
        if (const auto partner = shown ? shown->PartnerOf(size) : std::nullopt)
            return partner;
    }
    return std::nullopt;
}
