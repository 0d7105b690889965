// The stage of scene 9. No scene change selects it, but it runs whole when
// its scene is set; its boss hands over to the ending.
#include "stages/scene9/sc9_stage.h"

#include "game/background_layers.h"
#include "game/game_state.h"
#include "game/scenes.h"
#include "player/homing_missiles.h"
#include "player/lock_lasers_boss.h"
#include "player/lock_lasers_family.h"
#include "player/star_field.h"
#include "stages/common/replay_step.h"
#include "stages/common/step_list.h"
#include "stages/scene9/sc9_attack_schedule.h"
#include "stages/scene9/sc9_boss.h"
#include "stages/scene9/sc9_boss_sets.h"
#include "stages/scene9/sc9_time_line.h"

namespace {

void Background() {
  if (BackgroundOff == 0)
    Bback8s_Scroll();
  else
    Starfield_Update(300, 300);
}

constexpr Step kLasers[] = {LockOnSzak21A_Move, LockOnSzak22A_Move, LockOnSc9BossL_Move, LockOnSc9BossR_Move};

void Movers() {
  Missiles_UpdateAll();
  Steps_Run(kLasers);
}

}  // namespace

const StageDef Sc9Stage{
    .clockRate = 20,
    // The frames are counted as in every stage, but there is no music.
    .music = nullptr,
    .order = StageStepOrder::BossSetsBeforeFamilies,
    .background = Background,
    .boss = &Sc9Boss,
    .bossWindowLow = 1800,
    .bossWindowHigh = 11100,
    .attackThreshold = 1200,
    .attackCycle = AtEveryDifficulty(1220),
    .timeOut = 11000,
    .attackWindows = Sc9Attack_Run,
    .families = Sc9TimeLine_Run,
    .powerItemWindows = Sc9TimeLine_PowerItems,
    .bossSets = Sc9BossSets_MoveAndDraw,
    .familySets = Sc9TimeLine_FamilySets,
    .movers = Movers,
    .replayStep = Stage_ReplayStep,
    .continueBombs = 5,
};

void Sc9Stage_Frame() { Stage_RunFrame(Sc9Stage); }
