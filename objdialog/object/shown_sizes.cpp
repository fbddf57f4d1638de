#include "objdialog/object/shown_sizes.h"

#include "objmodel/bases/columns.h"
#include "objmodel/bases/projection.h"

bool IsSizeShown(int size, int projectionType, std::wstring_view projectionName)
{
    return GetPartnerSize(size, projectionType, projectionName).has_value();
}

std::optional<int> GetPartnerSize(int size, int projectionType, std::wstring_view projectionName)
{
    using namespace db::column;
    using db::cProjection;

    const struct {
        bool shown;
        int across;
        int up;
    } planes[] = {
        {projectionType == cProjection::kGost || projectionName == cProjection::kTop, kLength, kWidth},
        {projectionName == cProjection::kFront || projectionName == cProjection::kBack, kLength, kHeight},
        {projectionName == cProjection::kLeft || projectionName == cProjection::kRight, kWidth, kHeight},
    };
    for (const auto& [shown, across, up] : planes) {
        if (shown && (size == across || size == up))
            return size == across ? up : across;
    }
    return std::nullopt;
}
