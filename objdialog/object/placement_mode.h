#pragma once

/// How the chosen object gets into the sheet. The numbers are kept in the settings file.
enum class PlacementMode : int { Point = 0, PointAndAngle = 1, TwoPoints = 2, Edit = 3 };
