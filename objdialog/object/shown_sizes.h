#pragma once

#include <optional>
#include <string_view>

/// Which of an object's three sizes a projection shows. Sizes go by their columns: db::column::kLength and so on.

bool IsSizeShown(int size, int projectionType, std::wstring_view projectionName);

/// The other size that the projection shows beside this one.
std::optional<int> GetPartnerSize(int size, int projectionType, std::wstring_view projectionName);
