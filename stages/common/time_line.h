// A stage's time line: windows of StageClock that release the families and
// fire their bullet sets, and the windows in which the power item may come.
#pragma once

#include "stages/common/step_list.h"

constexpr int EnemyWindowMaxCalls = 8;

// Runs its calls, in order, on every frame while lo < StageClock < hi.
struct EnemyWindow {
  float lo, hi;
  Step calls[EnemyWindowMaxCalls];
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
