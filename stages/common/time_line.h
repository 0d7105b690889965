// A stage's time line: windows of StageClock that release the families and
// fire their bullet sets, and the windows in which the power item may come.
#pragma once

#include "stages/common/step_list.h"

constexpr int EnemyWindowMaxCalls = 8;
// A window bound that no clock reaches: a row without bounds runs on every
// frame.
constexpr float EveryFrame = 1e30f;

// The mode flags a row may stand under (play itself sets ModeFlagA 1 and
// ModeFlagB 0).
enum class ModeCondition { Always, A1, A2, B1, BNot1, BNot0, ANot1, A2OrB1 };
bool ModeCondition_Holds(ModeCondition when);

// Runs its calls, in order, on every frame while lo < StageClock < hi and
// the mode flags meet its condition.
struct EnemyWindow {
  float lo = -EveryFrame, hi = EveryFrame;
  Step calls[EnemyWindowMaxCalls];
  ModeCondition when = ModeCondition::Always;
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
