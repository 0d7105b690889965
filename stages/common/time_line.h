// A stage's time line: windows of StageClock that release the families and
// fire their bullet sets, and the windows in which the power item may come.
#pragma once

#include "stages/common/step_list.h"
#include "stages/common/window_condition.h"

constexpr int EnemyWindowMaxCalls = 8;
// A window bound that no clock reaches: a row without bounds runs on every
// frame.
constexpr float EveryFrame = 1e30f;

// Runs its calls, in order, on every frame while lo < StageClock < hi and
// its condition holds.
struct EnemyWindow {
  float lo = -EveryFrame, hi = EveryFrame;
  Step calls[EnemyWindowMaxCalls];
  WindowCondition when = WindowCondition::Always;
};

// Offers the power item on every frame while lo <= StageClock <= hi.
struct PowerItemWindow {
  float lo, hi;
};

// Every window whose bounds hold, in table order.
void TimeLine_RunEnemyWindows(const EnemyWindow* windows, int count);
void TimeLine_RunPowerItemWindows(const PowerItemWindow* windows, int count);

template <int N>
void TimeLine_RunEnemyWindows(const EnemyWindow (&windows)[N]) {
  TimeLine_RunEnemyWindows(windows, N);
}
template <int N>
void TimeLine_RunPowerItemWindows(const PowerItemWindow (&windows)[N]) {
  TimeLine_RunPowerItemWindows(windows, N);
}
