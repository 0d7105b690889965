/*
 * Runs a window's steps when the counter lies in its inclusive bounds and its condition holds.
 */
#include "stages/common/attack_windows.h"

void AttackWindows_Run(const AttackWindow* windows, int count, int attackCounter) {
  for (int i = 0; i < count; ++i) {
    const AttackWindow& w = windows[i];
    if (attackCounter < w.lo || attackCounter > w.hi || !WindowCondition_Holds(w.when)) continue;
    Steps_Run(w.calls);
  }
}
