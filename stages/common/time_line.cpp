/*
 * Scans a stage's time-line tables on each frame against the present StageClock.
 */
#include "stages/common/time_line.h"

#include "game/stage_clock.h"
#include "player/power_item.h"

// The bounds are open: when StageClock equals lo or hi, the window does not run.
void TimeLine_RunEnemyWindows(const EnemyWindow* windows, int count) {
  for (int i = 0; i < count; ++i) {
    const EnemyWindow& w = windows[i];
    if (StageClock > w.lo && StageClock < w.hi && WindowCondition_Holds(w.when)) Steps_Run(w.calls);
  }
}

// The bounds are closed: with lo 100 and hi 200, both 100 and 200 offer the item.
void TimeLine_RunPowerItemWindows(const PowerItemWindow* windows, int count) {
  for (int i = 0; i < count; ++i)
    if (StageClock >= windows[i].lo && StageClock <= windows[i].hi) PowerItem_Spawn();
}
