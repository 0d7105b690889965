/*
 * Builds scene 2's StageDef row, which Sc2Stage_Frame hands to Stage_RunFrame each frame. The row
 * wires in this file's background, family, family-set and mover callbacks beside the boss, its
 * attack windows and the time line from other files. Each step table is run by Steps_Run in its
 * listed order, so a move or draw runs again wherever it is listed twice. The StageDef numbers,
 * such as clock rate, boss window, attack cycle, time-out and continue bombs, are read by the
 * shared stage code.
 */
#include "stages/scene2/sc2_stage.h"

#include "enemies/bullets/aimed_fan_sets.h"
#include "enemies/bullets/aimed_line_sets.h"
#include "enemies/bullets/aimed_shot_sets.h"
#include "enemies/bullets/curling_whip_sets.h"
#include "enemies/bullets/formation_drop_sets.h"
#include "enemies/bullets/graded_column_sets.h"
#include "enemies/bullets/straight_shot_sets.h"
#include "enemies/families/crossing_families.h"
#include "enemies/families/path_families.h"
#include "enemies/families/single_enemy_behaviour.h"
#include "game/background_layers.h"
#include "game/game_state.h"
#include "game/scenes.h"
#include "player/homing_missiles.h"
#include "player/lock_lasers_boss.h"
#include "player/lock_lasers_family.h"
#include "player/star_field.h"
#include "stages/common/family_set_extras.h"
#include "stages/common/replay_step.h"
#include "stages/common/step_list.h"
#include "stages/scene2/sc2_attacks.h"
#include "stages/scene2/sc2_boss.h"
#include "stages/scene2/sc2_boss_sets.h"
#include "stages/scene2/sc2_time_line.h"

namespace {

// Updates the star field with the same arguments in both branches. With BackgroundOff at 0 it is
// updated between the two layer scrolls, Bback8s before it and Bback1s after it; any other value
// leaves only the star field.
void Background() {
  if (BackgroundOff == 0) {
    Bback8s_Scroll();
    Starfield_Update(80, 80);
    Bback1s_Scroll();
  } else {
    Starfield_Update(80, 80);
  }
}

// Every family the stage keeps on the field, each moved then drawn; Szak10
// moves twice, so it flies at twice its speed here.
constexpr Step kFamilies[] = {
    Szak3_Move,   Szak3_Draw,   Szak4_Move,   Szak4_Draw,   Szak10_Move,  Szak10_Move,  Szak10_Draw,
    Szak21B_Move, Szak21B_Draw, Szak22B_Move, Szak22B_Draw, Szak40A_Move, Szak40A_Draw, Szak41A_Move,
    Szak41A_Draw, Szak1L_Move,  Szak1L_Draw,  Szak1R_Move,  Szak1R_Draw,  Szak30B_Move, Szak30B_Draw,
    Szak31B_Move, Szak31B_Draw, Szak32B_Move, Szak32B_Draw, Szak33B_Move, Szak33B_Draw, Szak6A_Move,
    Szak6A_Draw,  Szak6B_Move,  Szak6B_Draw,  Szak6C_Move,  Szak6C_Draw,  Szak53L_Move, Szak53L_Draw,
    Szak53R_Move, Szak53R_Draw, Szak21C_Move, Szak21C_Draw, Szak22C_Move, Szak22C_Draw,
};

// The families' bullet sets, each moved then drawn.
constexpr Step kFamilySets[] = {
    Szak1LVall302_Move,    Szak1LVall302_Draw,    Szak1RVall302_Move,    Szak1RVall302_Draw,
    Szak6AVall302_Move,    Szak6AVall302_Draw,    Szak6BVall302_Move,    Szak6BVall302_Draw,
    Szak6CVall302_Move,    Szak6CVall302_Draw,    Szak30BVal16241_Move,  Szak30BVal16241_Draw,
    Szak31BVal16241_Move,  Szak31BVal16241_Draw,  Szak32BVal16241_Move,  Szak32BVal16241_Draw,
    Szak33BVal16241_Move,  Szak33BVal16241_Draw,  Szak40AVal20241A_Move, Szak40AVal20241A_Draw,
    Szak40AVal20241B_Move, Szak40AVal20241B_Draw, Szak41AVal20241A_Move, Szak41AVal20241A_Draw,
    Szak41AVal20241B_Move, Szak41AVal20241B_Draw, Szak21CVal13A_Move,    Szak21CVal13A_Draw,
    Szak21CVal13B_Move,    Szak21CVal13B_Draw,    Szak21CVal13C_Move,    Szak21CVal13C_Draw,
    Szak21CVal13D_Move,    Szak21CVal13D_Draw,    Szak22CVal13A_Move,    Szak22CVal13A_Draw,
    Szak22CVal13B_Move,    Szak22CVal13B_Draw,    Szak22CVal13C_Move,    Szak22CVal13C_Draw,
    Szak22CVal13D_Move,    Szak22CVal13D_Draw,    Szak52CVal3A_Move,     Szak52CVal3A_Draw,
    Szak53LVal20241_Move,  Szak53LVal20241_Draw,  Szak53RVal20241_Move,  Szak53RVal20241_Draw,
    Szak10Val15l_Move,     Szak10Val15l_Draw,     Szak10Vall3015_Move,   Szak10Vall3015_Draw,
    Szak10Vall3016_Move,   Szak10Vall3016_Draw,   Szak21BVal151l_Move,   Szak21BVal151l_Draw,
    Szak22BVal151l_Move,   Szak22BVal151l_Draw,
};

// Moves and draws every stage family in kFamilies' order, so each family's draw follows its own
// moves within the frame.
void Families() { Steps_Run(kFamilies); }

// Runs the families' bullet sets from the table first and then the mode-flag extras, so any sets
// those extras handle are moved and drawn after every set in kFamilySets.
void FamilySets() {
  Steps_Run(kFamilySets);
  FamilySets_ModeFlagExtras();
}

// The lock-on lasers and the missiles after the player's shots.
constexpr Step kMovers[] = {
    LockOnSzak3_Move,      LockOnSzak4_Move,   MissileSzak6L_Update, MissileSzak6R_Update, MissileSzak13L_Update,
    MissileSzak13R_Update, LockOnSzak21A_Move, LockOnSzak22A_Move,   LockOnSzak40A_Move,   LockOnSzak41A_Move,
    LockOnSzak40B_Move,    LockOnSzak41B_Move, LockOnSc2BossL_Move,  LockOnSc2BossR_Move,
};

// Steps the lock-on lasers and missiles in kMovers' order, with the two boss lock-on tables last.
void Movers() { Steps_Run(kMovers); }

}  // namespace

// The only StageDef for scene 2. Its callbacks are all plain functions or tables from this file
// and the scene-2 headers, so changing a behaviour means changing the function named here.
const StageDef Sc2Stage{
    .clockRate = 20,
    .music = "MIDI/ZVMG1.MID",
    .clearsPauseOnFirstFrame = true,
    .background = Background,
    .boss = &Sc2Boss,
    .bossWindowLow = 1100,
    .bossWindowHigh = 10100,
    .attackThreshold = 1010,
    .attackCycle = AtEveryDifficulty(4300),
    .timeOut = 10000,
    .attackWindows = Sc2BossAttacks_Run,
    .families = Families,
    .timeLine = Sc2TimeLine_Run,
    .powerItemWindows = Sc2TimeLine_PowerItems,
    .bossSets = Sc2BossSets_MoveAndDraw,
    .familySets = FamilySets,
    .bombFire = BombFire::WhileBombActiveAndMainFireOff,
    .movers = Movers,
    .replayStep = Stage_ReplayStep,
    .continueBombs = 5,
};

// The per-frame entry for scene 2; everything it does comes from the fields of Sc2Stage.
void Sc2Stage_Frame() { Stage_RunFrame(Sc2Stage); }
