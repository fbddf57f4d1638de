/// Sample objects by their paths in the object dialog's tree. samples/README.md tells their sizes and hot points.
#pragma once

#include "standin/driver/window.h"

namespace samples {

inline const driver::Texts kDoor = {L"Двери", L"Внутренние", L"Дверь глухая", L"ДГ 21-9"};
inline const driver::Texts kNarrowDoor = {L"Двери", L"Внутренние", L"Дверь глухая", L"ДГ 21-7"};
inline const driver::Texts kWindow = {L"Окна", L"Окно двустворчатое", L"1200x1500"};
inline const driver::Texts kWall = {L"Стены", L"Стена кирпичная", L"СК-380"};
inline const driver::Texts kColumn = {L"Колонны", L"Колонна квадратная", L"К 40.30"};
inline const driver::Texts kStair = {L"Лестницы", L"Сборные", L"ЛМ Марш", L"ЛМ 27.11.14"};
inline const driver::Texts kValve = {L"Инженерные сети", L"Арматура", L"Задвижка", L"Ду50"};

// The hot points of a door or a wall, as the host numbers them.
constexpr int kMovePoint = 0;
constexpr int kFixedEnd = 1;
constexpr int kMovingEnd = 2;
constexpr int kTurningHandle = 3;

} // namespace samples
