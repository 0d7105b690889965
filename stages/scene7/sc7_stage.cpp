// The stage of scene 7. Its music starts on the scene's first frame, it
// launches no missile and it plays the same at every Difficulty.
#include "stages/scene7/sc7_stage.h"

#include "enemies/families/families.h"
#include "enemies/families/path_families.h"
#include "enemies/families/single_enemy_behaviour.h"
#include "enemies/families/crossing_families.h"
#include "game/background_layers.h"
#include "game/game_state.h"
#include "game/scenes.h"
#include "player/homing_missiles.h"
#include "player/lock_lasers_boss.h"
#include "player/lock_lasers_family.h"
#include "player/star_field.h"
#include "stages/common/replay_step.h"
#include "stages/common/step_list.h"
#include "stages/scene7/sc7_attack_schedule.h"
#include "stages/scene7/sc7_boss.h"
#include "stages/scene7/sc7_boss_sets.h"
#include "stages/scene7/sc7_time_line.h"

namespace {

// No star field behind the wide layer.
void Background() {
  if (BackgroundOff == 0)
    WideBgA_Scroll();
  else
    Starfield_Update(180, 180);
}

// Every family the stage keeps on the field, each moved then drawn; Szak10
// moves twice, so it flies at twice its speed here. Szak3, Szak4, Szak1L,
// Szak1R, Szak53L and Szak53R are never spawned here.
constexpr Step kFamilies[] = {
    Szak3_Move,   Szak3_Draw,   Szak4_Move,   Szak4_Draw,   Szak10_Move,  Szak10_Move,  Szak10_Draw,
    Szak21B_Move, Szak21B_Draw, Szak22B_Move, Szak22B_Draw, Szak40A_Move, Szak40A_Draw, Szak41A_Move,
    Szak41A_Draw, Szak1L_Move,  Szak1L_Draw,  Szak1R_Move,  Szak1R_Draw,  Szak30B_Move, Szak30B_Draw,
    Szak31B_Move, Szak31B_Draw, Szak6A_Move,  Szak6A_Draw,  Szak6B_Move,  Szak6B_Draw,  Szak6C_Move,
    Szak6C_Draw,  Szak53L_Move, Szak53L_Draw, Szak53R_Move, Szak53R_Draw, Szak21C_Move, Szak21C_Draw,
    Szak22C_Move, Szak22C_Draw,
};

void Families() { Steps_Run(kFamilies); }

// The lock-on lasers and the missiles after the player's shots.
constexpr Step kMovers[] = {
    LockOnSzak3_Move,      LockOnSzak4_Move,   MissileSzak6L_Update, MissileSzak6R_Update, MissileSzak13L_Update,
    MissileSzak13R_Update, LockOnSzak21A_Move, LockOnSzak22A_Move,   LockOnSzak40A_Move,   LockOnSzak41A_Move,
    LockOnSzak40B_Move,    LockOnSzak41B_Move, LockOnSc7BossL_Move,  LockOnSc7BossR_Move,
};

void Movers() { Steps_Run(kMovers); }

}  // namespace

const StageDef Sc7Stage{
    .clockRate = 13,
    .music = "MIDI/ZVD.MID",
    .musicStart = MusicStart::OnFirstFrame,
    .background = Background,
    .boss = &Sc7Boss,
    .bossWindowLow = 1250,
    .bossWindowHigh = 11100,
    .attackThreshold = 1380,
    .attackCycle = AtEveryDifficulty(1610),
    .timeOut = 11000,
    .attackWindows = Sc7Attack_Run,
    .families = Families,
    .timeLine = Sc7TimeLine_Run,
    .powerItemWindows = Sc7TimeLine_PowerItems,
    .bossSets = Sc7BossSets_MoveAndDraw,
    .familySets = Sc7TimeLine_FamilySets,
    .movers = Movers,
    .replayStep = Stage_ReplayStep,
    .continueBombs = 5,
};

void Sc7Stage_Frame() { Stage_RunFrame(Sc7Stage); }
