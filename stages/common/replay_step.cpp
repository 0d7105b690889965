#include "stages/common/replay_step.h"

#include "game/game_state.h"
#include "player/player_fire.h"
#include "stages/common/step_list.h"

namespace {

// The lock-on launchers in their order: the families' groups, the boss
// sight, then each boss's left and right group in the boss list's order.
// They come with the lasers.
constexpr Step kLaunchers[] = {nullptr};

}  // namespace

void Stage_ReplayStep() {
  if (ShipType == 1) Player_FireMain();
  if (ShipType == 2) Player_FireSub();
  Steps_Run(kLaunchers);
}
