// The scene-4 time line as tables of windows of StageClock, family after
// family. A row with no window runs on every frame; a row under a mode flag
// runs only while the flag says so. Szak52C and Szak51 are never spawned
// here: their sets start from the parked owner, below the field, and their
// moves free those shots in the same frame.
#include "stages/scene4/sc4_time_line.h"

#include "enemies/bullets/aimed_fan_sets.h"
#include "enemies/bullets/aimed_line_sets.h"
#include "enemies/bullets/aimed_ring_sets.h"
#include "enemies/bullets/aimed_shot_sets.h"
#include "enemies/bullets/curling_whip_sets.h"
#include "enemies/bullets/drop_pair_sets.h"
#include "enemies/bullets/formation_drop_sets.h"
#include "enemies/bullets/graded_column_sets.h"
#include "enemies/bullets/straight_shot_sets.h"
#include "enemies/families/crossing_families.h"
#include "enemies/families/path_families.h"
#include "enemies/families/single_enemy_behaviour.h"
#include "stages/common/family_set_extras.h"
#include "stages/common/time_line.h"

namespace {

using Only = WindowCondition;

// Each family's unwindowed move-and-draw row comes first, then its spawn windows, and a family may
// have several windows, as Szak1L and Szak1R at 150 to 200 and 750 to 840. A window row can add to
// the every-frame calls: from 200 to 300 Szak9 gets a second Szak9_Move each frame, and under
// Only::ANot1 its three Val13 sets are moved here as well as in kFamilySetsFirst, so they advance
// twice per frame. Windows of different families overlap freely, as Szak32A and Szak33A both
// spawning from 300 to 350 and again from 500 to 550.
const EnemyWindow kFamilies[] = {
    // Szak10 falls at three times its own speed here.
    {.calls = {Szak10_Move, Szak10_Move, Szak10_Move, Szak10_Draw}},
    {50, 100, {Szak10_Spawn}},
    {.calls = {Szak1L_Move, Szak1L_Draw, Szak1R_Move, Szak1R_Draw}},
    {150, 200, {Szak1L_Spawn, Szak1LVall302_Fire, Szak1R_Spawn, Szak1RVall302_Fire}},
    {750, 840, {Szak1L_Spawn, Szak1LVall302_Fire, Szak1R_Spawn, Szak1RVall302_Fire}},
    {.calls = {Szak9_Move, Szak9_Draw}},
    {200, 300, {Szak9_Spawn, Szak9Val13A_Fire, Szak9Val13B_Fire, Szak9Val13C_Fire, Szak9_Move}},
    {200, 300, {Szak9Val13A_Move, Szak9Val13B_Move, Szak9Val13C_Move}, Only::ANot1},
    {.calls = {Szak32A_Move, Szak32A_Draw}},
    {300, 350, {Szak32A_SpawnTick}},
    {500, 550, {Szak32A_SpawnTick}},
    {.calls = {Szak33A_Move, Szak33A_Draw}},
    {300, 350, {Szak33A_SpawnTick}},
    {500, 550, {Szak33A_SpawnTick}},
    {.calls = {Szak30B_Move, Szak30B_Draw}},
    {550, 600, {Szak30B_SpawnTick}},
    {800, 860, {Szak30B_SpawnTick}},
    {1000, 1100, {Szak30B_SpawnTick}},
    {.calls = {Szak31B_Move, Szak31B_Draw}},
    {550, 600, {Szak31B_SpawnTick}},
    {800, 860, {Szak31B_SpawnTick}},
    {1000, 1100, {Szak31B_SpawnTick}},
    {.calls = {Szak32B_Move, Szak32B_Draw}},
    {600, 650, {Szak32B_SpawnTick}},
    {750, 800, {Szak32B_SpawnTick}},
    {.calls = {Szak33B_Move, Szak33B_Draw}},
    {600, 650, {Szak33B_SpawnTick}},
    {750, 800, {Szak33B_SpawnTick}},
    {.calls = {Szak6A_Move, Szak6A_Draw}},
    {350, 450, {Szak6A_Spawn, Szak6AVall302_Fire}},
    {.calls = {Szak6B_Move, Szak6B_Draw}},
    {400, 500, {Szak6B_Spawn, Szak6BVall302_Fire}},
    // Szak6C hurries through its window at three times its speed.
    {.calls = {Szak6C_Move, Szak6C_Draw}},
    {600, 650, {Szak6C_Move, Szak6C_Move, Szak6C_Spawn, Szak6CVall302_Fire}},
    {.calls = {Szak40A_Move, Szak40A_Draw}},
    {100, 150, {Szak40A_SpawnTick}},
    {.calls = {Szak41A_Move, Szak41A_Draw}},
    {650, 700, {Szak41A_SpawnTick}},
    {.calls = {Szak21C_Move, Szak21C_Draw}},
    {100, 200, {Szak21C_SpawnTick, Szak21CVal13A_Fire, Szak21CVal13B_Fire, Szak21CVal13C_Fire, Szak21CVal13D_Fire}},
    {400, 500, {Szak21C_SpawnTick, Szak21CVal13A_Fire, Szak21CVal13B_Fire, Szak21CVal13C_Fire, Szak21CVal13D_Fire}},
    {.calls = {Szak22C_Move, Szak22C_Draw}},
    {100, 200, {Szak22C_SpawnTick, Szak22CVal13A_Fire, Szak22CVal13B_Fire, Szak22CVal13C_Fire, Szak22CVal13D_Fire}},
    {400, 500, {Szak22C_SpawnTick, Szak22CVal13A_Fire, Szak22CVal13B_Fire, Szak22CVal13C_Fire, Szak22CVal13D_Fire}},
    {.calls = {Szak21A_Move, Szak21A_Draw}},
    {700, 750,
     {Szak21A_Spawn, Szak21AVal13A_Fire, Szak21AVal13B_Fire, Szak21AVal13C_Fire, Szak21AVal13D_Fire,
      Szak21AVal13E_Fire}},
    {850, 1000,
     {Szak21A_Spawn, Szak21AVal13A_Fire, Szak21AVal13B_Fire, Szak21AVal13C_Fire, Szak21AVal13D_Fire,
      Szak21AVal13E_Fire}},
    {.calls = {Szak22A_Move, Szak22A_Draw}},
    {700, 750,
     {Szak22A_Spawn, Szak22AVal13A_Fire, Szak22AVal13B_Fire, Szak22AVal13C_Fire, Szak22AVal13D_Fire,
      Szak22AVal13E_Fire}},
    {850, 1000,
     {Szak22A_Spawn, Szak22AVal13A_Fire, Szak22AVal13B_Fire, Szak22AVal13C_Fire, Szak22AVal13D_Fire,
      Szak22AVal13E_Fire}},
    {.calls = {Szak52C_Move, Szak52C_Draw}},
    {680, 950, {Szak52CVal3A_Fire}, Only::B1},
    {680, 950, {Szak52CVal405A_Fire}, Only::A2OrB1},
    {680, 950, {Szak52CVal405B_Fire, Szak52CVal3B_Fire}, Only::B1},
    {.calls = {Szak51_Move, Szak51_Draw}},
    {600, 980, {Szak51Vall302_Fire}, Only::A2OrB1},
    {600, 980, {Szak51Vall301A_Fire, Szak51Vall301B_Fire}},
    {600, 980, {Szak51Val3A_Fire}, Only::B1},
    {600, 980, {Szak51Val405A_Fire}},
    {600, 980, {Szak51Val405B_Fire, Szak51Val3B_Fire, Szak51Val3C_Fire}, Only::B1},
};

// Five windows of StageClock, each 50 frames long; 100 to 150 coincides with Szak40A's spawn
// window, 300 to 350 and 500 to 550 with those of Szak32A and Szak33A, and 1000 to 1050 lies
// inside the 1000 to 1100 windows of Szak30B and Szak31B.
const PowerItemWindow kPowerItemWindows[] = {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}};

// Each set moved then drawn. The sets of Szak1L, Szak1R, Szak21A, Szak22A
// and Szak52C's Val3 pair are fired but left where they start.
const Step kFamilySetsFirst[] = {
    Szak9Val13A_Move,        Szak9Val13A_Draw,        Szak9Val13B_Move,        Szak9Val13B_Draw,
    Szak9Val13C_Move,        Szak9Val13C_Draw,        Szak6AVall302_Move,      Szak6AVall302_Draw,
    Szak6BVall302_Move,      Szak6BVall302_Draw,      Szak6CVall302_Move,      Szak6CVall302_Draw,
    Szak32AVal20241A_Move,   Szak32AVal20241A_Draw,   Szak32AVal20241B_Move,   Szak32AVal20241B_Draw,
    Szak33AVal20241A_Move,   Szak33AVal20241A_Draw,   Szak33AVal20241B_Move,   Szak33AVal20241B_Draw,
    Szak40AVal20241A_Move,   Szak40AVal20241A_Draw,   Szak40AVal20241B_Move,   Szak40AVal20241B_Draw,
    Szak41AVal20241A_Move,   Szak41AVal20241A_Draw,   Szak41AVal20241B_Move,   Szak41AVal20241B_Draw,
    Szak30BVal16241_Move,    Szak30BVal16241_Draw,    Szak31BVal16241_Move,    Szak31BVal16241_Draw,
    Szak32BVal16241_Move,    Szak32BVal16241_Draw,    Szak33BVal16241_Move,    Szak33BVal16241_Draw,
    Szak21CVal13A_Move,      Szak21CVal13A_Draw,      Szak21CVal13B_Move,      Szak21CVal13B_Draw,
    Szak21CVal13C_Move,      Szak21CVal13C_Draw,      Szak21CVal13D_Move,      Szak21CVal13D_Draw,
    Szak22CVal13A_Move,      Szak22CVal13A_Draw,      Szak22CVal13B_Move,      Szak22CVal13B_Draw,
    Szak22CVal13C_Move,      Szak22CVal13C_Draw,      Szak22CVal13D_Move,      Szak22CVal13D_Draw,
};

// Sets of the two owners that kFamilies never spawns. Szak52CVal405A is fired only under
// Only::A2OrB1 and Szak52CVal405B only under Only::B1, yet both are moved and drawn here on every
// frame, so shots already out keep going after a flag changes.
const Step kFamilySetsLast[] = {
    Szak51Vall302_Move,   Szak51Vall302_Draw,   Szak51Vall301A_Move, Szak51Vall301A_Draw,
    Szak51Vall301B_Move,  Szak51Vall301B_Draw,  Szak52CVal405A_Move, Szak52CVal405A_Draw,
    Szak52CVal405B_Move,  Szak52CVal405B_Draw,  Szak60Val201_Move,   Szak60Val201_Draw,
};

}  // namespace

// The stage's families hook: the whole table goes to TimeLine_RunEnemyWindows on each call, which
// sets every row against StageClock.
void Sc4TimeLine_Run() { TimeLine_RunEnemyWindows(kFamilies); }

// The stage's powerItemWindows hook, handing the five windows above to the shared runner.
void Sc4TimeLine_PowerItems() { TimeLine_RunPowerItemWindows(kPowerItemWindows); }

// The stage's familySets hook, which Sc4Stage holds beside its bossSets hook
// Sc4BossSets_MoveAndDraw; the steps here only move and draw, since every _Fire call sits in
// kFamilies.
void Sc4TimeLine_FamilySets() {
  Steps_Run(kFamilySetsFirst);
  // Sits between the two lists, so the Szak51 fan sets keep their place in the order: after
  // Szak22C's Val13 sets and before Szak51Vall302.
  FamilySets_Szak51FansByModeFlag();
  Steps_Run(kFamilySetsLast);
}
