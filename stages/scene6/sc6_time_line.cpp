// The fourth stage's time line, written as tables of windows of StageClock.
// A row with no window runs on every frame; a row under a mode flag runs
// only while the flag says so. Rows run in table order, so within one frame
// the calls keep the order in which the random draws of the spawns come;
// a family's calls of one window that stand under different flags go on in
// the next row of the same window.
#include "stages/scene6/sc6_time_line.h"

#include "enemies/bullets/aimed_fan_sets.h"
#include "enemies/bullets/aimed_line_sets.h"
#include "enemies/bullets/aimed_ring_sets.h"
#include "enemies/bullets/aimed_shot_sets.h"
#include "enemies/bullets/graded_column_sets.h"
#include "enemies/bullets/straight_shot_sets.h"
#include "enemies/families/crossing_families.h"
#include "enemies/families/path_families.h"
#include "enemies/families/single_enemy_behaviour.h"
#include "game/game_state.h"
#include "stages/common/crossing_pair_windows.h"
#include "stages/common/time_line.h"

namespace {

using Only = WindowCondition;

const EnemyWindow kFamilies[] = {
    {.calls = {Szak6L_Move, Szak6L_Draw, Szak6R_Move, Szak6R_Draw}},
    ZV_SZAK6_PAIR_WINDOWS(600, 680, ZV_WITH_SZAK6L_VALL301, ZV_WITH_SZAK6R_VALL301),
    ZV_SZAK6_PAIR_WINDOWS(800, 900, ZV_WITH_SZAK6L_VALL301, ZV_WITH_SZAK6R_VALL301),
    ZV_SZAK6_PAIR_WINDOWS(1000, 1100, ZV_WITH_SZAK6L_VALL301, ZV_WITH_SZAK6R_VALL301),
    {.calls = {Szak13L_Move, Szak13L_Draw, Szak13R_Move, Szak13R_Draw}},
    ZV_SZAK13_PAIR_WINDOWS(560, 600),
    ZV_SZAK13_PAIR_WINDOWS(700, 800),
    ZV_SZAK13_PAIR_WINDOWS(1100, 1200),
    {.calls = {Szak12_Move, Szak12_Draw}},
    {500, 600, {Szak12_Spawn}},
    {500, 600, {Szak12Val2A_Fire}, Only::A2},
    {500, 600, {Szak12Val2B_Fire, Szak12Val2C_Fire, Szak12Val2D_Fire, Szak12Val2E_Fire}, Only::B1},
    {500, 600, {Szak12Val15lA_Fire}},
    {.calls = {Szak10_Move, Szak10_Draw}},
    {30, 200, {Szak10_Spawn}},
    {.calls = {Szak9_Move, Szak9_Draw}},
    {240, 590, {Szak9_Spawn, Szak9Val15l_Fire}},
    {240, 590, {Szak9Val13A_Fire}, Only::B1},
    {240, 590, {Szak9Val13B_Fire, Szak9Val13C_Fire}, Only::A2},
    {900, 1200, {Szak9_Spawn, Szak9Val15l_Fire}},
    {900, 1200, {Szak9Val13A_Fire}, Only::B1},
    {900, 1200, {Szak9Val13B_Fire, Szak9Val13C_Fire}},
    // Parked by the stage reset and never spawned here: they show nothing.
    {.calls = {Szak6A_Move, Szak6A_Draw}},
    {.calls = {Szak6B_Move, Szak6B_Draw}},
    {.calls = {Szak6C_Move, Szak6C_Draw}},
    {.calls = {Szak21A_Move, Szak21A_Draw}},
    {100, 200, {Szak21A_Spawn}},
    {400, 500, {Szak21A_Spawn}},
    {1180, 1260, {Szak21A_Spawn}},
    {.calls = {Szak22A_Move, Szak22A_Draw}},
    {100, 200, {Szak22A_Spawn}},
    {400, 500, {Szak22A_Spawn}},
    {1180, 1260, {Szak22A_Spawn}},
    {.calls = {Szak51_Move, Szak51_Draw}},
    {600, 800, {Szak51_Spawn, Szak51Val3A_Fire, Szak51Vall302_Fire, Szak51Vall301A_Fire, Szak51Vall301B_Fire}},
    {.calls = {Szak52C_Move, Szak52C_Draw}},
    {640, 900, {Szak52C_Spawn, Szak52CVal3A_Fire}},
    {640, 900, {Szak52CVal3B_Fire}, Only::B1},
    // The ticking families' last two windows meet at 1260, which neither
    // holds: that frame starts nothing.
    {.calls = {Szak40A_Move, Szak40A_Draw}},
    {200, 240, {Szak40A_SpawnTick}},
    {400, 480, {Szak40A_SpawnTick}},
    {1150, 1260, {Szak40A_SpawnTick}},
    {1260, 1300, {Szak40A_SpawnTick}},
    {.calls = {Szak41A_Move, Szak41A_Draw}},
    {240, 280, {Szak41A_SpawnTick}},
    {400, 480, {Szak41A_SpawnTick}},
    {1150, 1260, {Szak41A_SpawnTick}},
    {1260, 1300, {Szak41A_SpawnTick}},
    {.calls = {Szak40B_Move, Szak40B_Draw}},
    {280, 320, {Szak40B_SpawnTick}},
    {400, 480, {Szak40B_SpawnTick}},
    {640, 680, {Szak40B_SpawnTick}},
    {1150, 1260, {Szak40B_SpawnTick}},
    {1260, 1300, {Szak40B_SpawnTick}},
    {.calls = {Szak41B_Move, Szak41B_Draw}},
    {320, 360, {Szak41B_SpawnTick}},
    {400, 480, {Szak41B_SpawnTick}},
    {640, 680, {Szak41B_SpawnTick}},
    {1150, 1260, {Szak41B_SpawnTick}},
    {1260, 1300, {Szak41B_SpawnTick}},
};

const PowerItemWindow kPowerItemWindows[] = {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}};

// Each set moved then drawn.
const Step kFamilySets[] = {
    Szak6LVal12A_Move,     Szak6LVal12A_Draw,     Szak6LVal12B_Move,     Szak6LVal12B_Draw,
    Szak6LVal12C_Move,     Szak6LVal12C_Draw,     Szak6LVall301_Move,    Szak6LVall301_Draw,
    Szak6RVal12A_Move,     Szak6RVal12A_Draw,     Szak6RVal12B_Move,     Szak6RVal12B_Draw,
    Szak6RVal12C_Move,     Szak6RVal12C_Draw,     Szak6RVall301_Move,    Szak6RVall301_Draw,
    Szak13LVall302_Move,   Szak13LVall302_Draw,   Szak13LVal13A_Move,    Szak13LVal13A_Draw,
    Szak13LVal13B_Move,    Szak13LVal13B_Draw,    Szak13LVal13C_Move,    Szak13LVal13C_Draw,
    Szak13RVall302_Move,   Szak13RVall302_Draw,   Szak13RVal13A_Move,    Szak13RVal13A_Draw,
    Szak13RVal13B_Move,    Szak13RVal13B_Draw,    Szak13RVal13C_Move,    Szak13RVal13C_Draw,
    Szak12Val2A_Move,      Szak12Val2A_Draw,      Szak12Val2B_Move,      Szak12Val2B_Draw,
    Szak12Val2C_Move,      Szak12Val2C_Draw,      Szak12Val2D_Move,      Szak12Val2D_Draw,
    Szak12Val2E_Move,      Szak12Val2E_Draw,      Szak12Val15lA_Move,    Szak12Val15lA_Draw,
    Szak12Val15lB_Move,    Szak12Val15lB_Draw,    Szak12Val15lC_Move,    Szak12Val15lC_Draw,
    Szak12Val15lD_Move,    Szak12Val15lD_Draw,    Szak12Val15lE_Move,    Szak12Val15lE_Draw,
    Szak9Val13A_Move,      Szak9Val13A_Draw,      Szak9Val13B_Move,      Szak9Val13B_Draw,
    Szak9Val13C_Move,      Szak9Val13C_Draw,      Szak6AVall302_Move,    Szak6AVall302_Draw,
    Szak6BVall302_Move,    Szak6BVall302_Draw,    Szak6CVall302_Move,    Szak6CVall302_Draw,
    Szak40AVal20241A_Move, Szak40AVal20241A_Draw, Szak40AVal20241B_Move, Szak40AVal20241B_Draw,
    Szak41AVal20241A_Move, Szak41AVal20241A_Draw, Szak41AVal20241B_Move, Szak41AVal20241B_Draw,
    Szak51Vall302_Move,    Szak51Vall302_Draw,    Szak51Vall301A_Move,   Szak51Vall301A_Draw,
    Szak51Vall301B_Move,   Szak51Vall301B_Draw,   Szak51Val3A_Move,      Szak51Val3A_Draw,
    Szak9Val15l_Move,      Szak9Val15l_Draw,
};

// Szak52C's ring, which only ModeFlagB 1 fires, takes the place of its fan.
const Step kSzak52CFan[] = {Szak52CVal3A_Move, Szak52CVal3A_Draw};
const Step kSzak52CRing[] = {Szak52CVal3B_Move, Szak52CVal3B_Draw};

}  // namespace

void Sc6TimeLine_Run() { TimeLine_RunEnemyWindows(kFamilies); }

void Sc6TimeLine_PowerItems() { TimeLine_RunPowerItemWindows(kPowerItemWindows); }

void Sc6TimeLine_FamilySets() {
  Steps_Run(kFamilySets);
  if (ModeFlagB == 1)
    Steps_Run(kSzak52CRing);
  else
    Steps_Run(kSzak52CFan);
}
