#include "stages/common/time_line.h"

#include "game/game_state.h"
#include "game/stage_clock.h"
#include "player/power_item.h"

bool ModeCondition_Holds(ModeCondition when) {
  switch (when) {
    case ModeCondition::Always: return true;
    case ModeCondition::A1: return ModeFlagA == 1;
    case ModeCondition::A2: return ModeFlagA == 2;
    case ModeCondition::B1: return ModeFlagB == 1;
    case ModeCondition::BNot1: return ModeFlagB != 1;
    case ModeCondition::BNot0: return ModeFlagB != 0;
    case ModeCondition::ANot1: return ModeFlagA != 1;
    case ModeCondition::A2OrB1: return ModeFlagA == 2 || ModeFlagB == 1;
  }
  return false;
}

void TimeLine_RunEnemyWindows(const EnemyWindow* windows, int count) {
  for (int i = 0; i < count; ++i) {
    const EnemyWindow& w = windows[i];
    if (StageClock > w.lo && StageClock < w.hi && ModeCondition_Holds(w.when)) Steps_Run(w.calls);
  }
}

void TimeLine_RunPowerItemWindows(const PowerItemWindow* windows, int count) {
  for (int i = 0; i < count; ++i)
    if (StageClock >= windows[i].lo && StageClock <= windows[i].hi) PowerItem_Spawn();
}
