#include "stages/common/replay_step.h"

#include "game/game_state.h"
#include "player/lock_lasers_boss.h"
#include "player/lock_lasers_family.h"
#include "player/player_fire.h"
#include "stages/common/step_list.h"

namespace {

// The lock-on launchers in their order: the families' groups, the boss
// sight, then each boss's left and right group in the boss list's order.
constexpr Step kLaunchers[] = {LockOn_FireFamilyLasers, LockOn_BossSight, LockOn_FireBossLasers};

}  // namespace

void Stage_ReplayStep() {
  if (ShipType == 1) Player_FireMain();
  if (ShipType == 2) Player_FireSub();
  Steps_Run(kLaunchers);
}
