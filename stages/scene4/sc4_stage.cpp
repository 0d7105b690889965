// The stage of scene 4: it launches some of the second boss's sets, its
// music starts on its first frame and it draws the side panels.
#include "stages/scene4/sc4_stage.h"

#include "game/background_layers.h"
#include "game/game_state.h"
#include "game/scenes.h"
#include "player/homing_missiles.h"
#include "player/lock_lasers_boss.h"
#include "player/lock_lasers_family.h"
#include "player/star_field.h"
#include "stages/common/step_list.h"
#include "stages/scene4/sc4_attack_schedule.h"
#include "stages/scene4/sc4_boss.h"
#include "stages/scene4/sc4_boss_sets.h"
#include "stages/scene4/sc4_time_line.h"

namespace {

void Background() {
  if (BackgroundOff == 0) {
    Bback8s_Scroll();
    Starfield_Update(100, 100);
  } else {
    Starfield_Update(120, 120);
  }
}

// After the player's shots the missiles and the lock-on lasers move; this
// stage launches no missiles and no lasers of its own.
constexpr Step kLasers[] = {
    LockOnSzak21A_Move, LockOnSzak22A_Move, LockOnSzak40A_Move,  LockOnSzak41A_Move,
    LockOnSzak40B_Move, LockOnSzak41B_Move, LockOnSc4BossL_Move, LockOnSc4BossR_Move,
};

void Movers() {
  Missiles_UpdateAll();
  Steps_Run(kLasers);
}

}  // namespace

// The volley runs here as in every other stage: the input that starts one
// turns both fires off until the volley's end turns them back on.
const StageDef Sc4Stage{
    .clockRate = 20,
    .music = "MIDI/WXBN3.MID",
    .musicStart = MusicStart::OnFirstFrame,
    .order = StageStepOrder::PowerItemFallsFirst,
    .background = Background,
    .boss = &Sc4Boss,
    .bossWindowLow = 1050,
    .bossWindowHigh = 11100,
    .attackThreshold = 590,
    .attackCycle = AtEveryDifficulty(1100),
    .timeOut = 11000,
    .attackWindows = Sc4Attack_Run,
    .families = Sc4TimeLine_Run,
    .powerItemWindows = Sc4TimeLine_PowerItems,
    .bossSets = Sc4BossSets_MoveAndDraw,
    .familySets = Sc4TimeLine_FamilySets,
    .drawsSidePanels = true,
    .movers = Movers,
    .continueBombs = 5,
};

void Sc4Stage_Frame() { Stage_RunFrame(Sc4Stage); }
