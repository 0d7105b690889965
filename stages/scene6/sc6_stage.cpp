// The fourth played stage, scene 6.
#include "stages/scene6/sc6_stage.h"

#include "game/background_layers.h"
#include "game/game_state.h"
#include "game/scenes.h"
#include "player/homing_missiles.h"
#include "player/lock_lasers_boss.h"
#include "player/lock_lasers_family.h"
#include "player/star_field.h"
#include "stages/common/replay_step.h"
#include "stages/common/stage_road.h"
#include "stages/common/step_list.h"
#include "stages/scene6/sc6_attack_schedule.h"
#include "stages/scene6/sc6_boss.h"
#include "stages/scene6/sc6_boss_sets.h"
#include "stages/scene6/sc6_time_line.h"

namespace {

void Background() {
  if (BackgroundOff == 0) {
    Bback3s_Scroll();
    Bback1s_Scroll();
  } else {
    Starfield_Update(220, 200);
  }
}

// After the player's shots: at Difficulty 3 the missiles' launches, then
// the missiles and the lock-on lasers move; of the boss lasers only those
// aimed at this stage's boss.
constexpr Step kLasers[] = {
    LockOnSzak21A_Move, LockOnSzak22A_Move, LockOnSzak40A_Move,  LockOnSzak41A_Move,
    LockOnSzak40B_Move, LockOnSzak41B_Move, LockOnSc6BossL_Move, LockOnSc6BossR_Move,
};

void Movers() {
  Missiles_LaunchAtHardest();
  Missiles_UpdateAll();
  Steps_Run(kLasers);
}

}  // namespace

const StageDef Sc6Stage{
    .clockRate = 14,
    .music = "MIDI/ZVMG4.MID",
    .background = Background,
    .boss = &Sc6Boss,
    .bossWindowLow = 1300,
    .bossWindowHigh = 11100,
    .attackThreshold = 980,
    .attackCycle = AtEveryDifficulty(1770),
    .timeOut = 11000,
    .attackWindows = Sc6Attack_Run,
    // Each family's windows follow its own moves and draws.
    .families = Sc6TimeLine_Run,
    .powerItemWindows = Sc6TimeLine_PowerItems,
    .bossSets = Sc6BossSets_MoveAndDraw,
    .familySets = Sc6TimeLine_FamilySets,
    .movers = Movers,
    .replayStep = Stage_ReplayStep,
    .continueBombs = 5,
};

void Sc6Stage_Frame() { Stage_RunFrame(Sc6Stage); }
