// A boss's attack schedule: windows of its attack counter, each calling its
// sets' Spawn on every frame in which the counter's new value lies between
// its bounds, both included, and its condition holds.
#pragma once

#include "stages/common/step_list.h"
#include "stages/common/window_condition.h"

constexpr int AttackWindowMaxCalls = 6;

struct AttackWindow {
  int lo, hi;
  Step calls[AttackWindowMaxCalls];
  WindowCondition when = WindowCondition::Always;
};

// Every window that holds, in table order.
void AttackWindows_Run(const AttackWindow* windows, int count, int attackCounter);

template <int N>
void AttackWindows_Run(const AttackWindow (&windows)[N], int attackCounter) {
  AttackWindows_Run(windows, N, attackCounter);
}
