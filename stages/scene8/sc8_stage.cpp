// The fifth and last played stage, scene 8.
#include "stages/scene8/sc8_stage.h"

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
#include "stages/scene8/sc8_attack_schedule.h"
#include "stages/scene8/sc8_boss.h"
#include "stages/scene8/sc8_boss_sets.h"
#include "stages/scene8/sc8_time_line.h"

namespace {

void Background() {
  if (BackgroundOff == 0) {
    Bback8s_Scroll();
    Starfield_Update(160, 160);
    Bback3s_Scroll();
  } else {
    Starfield_Update(200, 200);
  }
}

// After the player's shots: the missiles and the lock-on lasers move. This
// stage's lasers move at the second boss as well as at its own.
constexpr Step kLasers[] = {
    LockOnSzak21A_Move,  LockOnSzak22A_Move,  LockOnSc3BossL_Move,
    LockOnSc3BossR_Move, LockOnSc8BossL_Move, LockOnSc8BossR_Move,
};

void Movers() {
  Missiles_UpdateAll();
  Steps_Run(kLasers);
}

}  // namespace

const StageDef Sc8Stage{
    .clockRate = 20,
    .music = "MIDI/ZVMG5.MID",
    .background = Background,
    .boss = &Sc8Boss,
    .bossWindowLow = 1260,
    .bossWindowHigh = 11100,
    .attackThreshold = 1480,
    .attackCycle = {{3000, 3000, 4390, 4390}},
    .timeOut = 11000,
    .attackWindows = Sc8Attack_Run,
    // Each family's windows follow its own moves and draws.
    .families = Sc8TimeLine_Run,
    .powerItemWindows = Sc8TimeLine_PowerItems,
    .bossSets = Sc8BossSets_MoveAndDraw,
    .familySets = Sc8TimeLine_FamilySets,
    .movers = Movers,
    .replayStep = Stage_ReplayStep,
    // The last stage's continue gives fewer bombs than the others'.
    .continueBombs = 3,
};

void Sc8Stage_Frame() { Stage_RunFrame(Sc8Stage); }
