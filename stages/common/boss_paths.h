// Pieces of boss paths that several bosses fly, and the joining of pieces
// into one path table.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "stages/common/boss_template.h"

// The upper bound of the last window, which never closes.
constexpr float BossPathOpenEnd = 1e30f;

// The loop most bosses fly from their hold at the top: right, left and right
// again at 80 px/s, then a diamond of four diagonal strokes at 100 by
// 50 px/s, which brings them back where the loop began.
inline constexpr BossPathWindow BossSwayAndDiamond[] = {
    {.lo = 162, .hi = 171, .op = BossPathWindow::Move, .a = 80},
    {.lo = 172, .hi = 190, .op = BossPathWindow::Move, .a = -80},
    {.lo = 191, .hi = 200, .op = BossPathWindow::Move, .a = 80},
    {.lo = 201, .hi = 210, .op = BossPathWindow::Move, .a = 100, .b = 50},
    {.lo = 211, .hi = 220, .op = BossPathWindow::Move, .a = -100, .b = -50},
    {.lo = 221, .hi = 230, .op = BossPathWindow::Move, .a = -100, .b = 50},
    {.lo = 231, .hi = 240, .op = BossPathWindow::Move, .a = 100, .b = -50},
};

// One path table from its pieces, in order.
template <std::size_t... N>
constexpr std::array<BossPathWindow, (N + ...)> BossPath(const BossPathWindow (&... pieces)[N]) {
  std::array<BossPathWindow, (N + ...)> path{};
  auto next = path.begin();
  ((next = std::copy(pieces, pieces + N, next)), ...);
  return path;
}
