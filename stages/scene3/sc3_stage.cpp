// The second played stage, scene 3.
#include "stages/scene3/sc3_stage.h"

#include "game/background_layers.h"
#include "game/game_state.h"
#include "game/scenes.h"
#include "player/homing_missiles.h"
#include "player/lock_lasers_boss.h"
#include "player/lock_lasers_family.h"
#include "player/star_field.h"
#include "stages/common/stage_road.h"
#include "stages/common/step_list.h"
#include "stages/scene3/sc3_attack_schedule.h"
#include "stages/scene3/sc3_boss.h"
#include "stages/scene3/sc3_boss_sets.h"
#include "stages/scene3/sc3_time_line.h"

namespace {

void Background() {
  if (BackgroundOff == 0) {
    Bback8s_Scroll();
    Starfield_Update(130, 130);
    Bback2s_Scroll();
  } else {
    Starfield_Update(150, 150);
  }
}

// After the player's shots: at Difficulty 3 the missiles' launches, then
// the missiles and the lock-on lasers move. This stage's lasers move at the
// fifth boss as well as at its own.
constexpr Step kLasers[] = {
    LockOnSzak21A_Move, LockOnSzak22A_Move,  LockOnSzak40A_Move,  LockOnSzak41A_Move,  LockOnSzak40B_Move,
    LockOnSzak41B_Move, LockOnSc8BossL_Move, LockOnSc8BossR_Move, LockOnSc3BossL_Move, LockOnSc3BossR_Move,
};

void Movers() {
  Missiles_LaunchAtHardest();
  Missiles_UpdateAll();
  Steps_Run(kLasers);
}

}  // namespace

const StageDef Sc3Stage{
    .clockRate = 18,
    .music = "MIDI/ZVMG2.MID",
    .background = Background,
    .boss = &Sc3Boss,
    .bossWindowLow = 1060,
    .bossWindowHigh = 11100,
    .attackThreshold = 980,
    .attackCycle = {{2300, 2300, 2300, 3710}},
    .timeOut = 11000,
    .attackWindows = Sc3Attack_Run,
    // Each family's windows follow its own moves and draws.
    .families = Sc3TimeLine_Run,
    .powerItemWindows = Sc3TimeLine_PowerItems,
    .bossSets = Sc3BossSets_MoveAndDraw,
    .familySets = Sc3TimeLine_FamilySets,
    .movers = Movers,
    // In a replay nothing in this stage fires for the ship.
    .continueBombs = 5,
};

void Sc3Stage_Frame() { Stage_RunFrame(Sc3Stage); }
