#pragma once

/// The columns that mean the same in every base's rows and in every placed object's parameters.
namespace db::column {

constexpr int kDesignation = 0;
/// File names: the 3D model, the picture and the description.
constexpr int kModel = 2;
constexpr int kImage = 3;
constexpr int kDocument = 4;
/// Millimetres.
constexpr int kLength = 5;
constexpr int kWidth = 6;
constexpr int kHeight = 7;
constexpr int kDescription = 8;
constexpr int kMark = 10;
constexpr int kTypeText = 11;
constexpr int kInSpecification = 12;

/// A row has at least this many.
constexpr int kMinCount = 13;

} // namespace db::column
