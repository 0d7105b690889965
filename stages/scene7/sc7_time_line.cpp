// The scene-7 stage's time line, written as tables of windows of StageClock.
// A row with no window runs on every frame; a row under a mode flag runs
// only while the flag says so. Rows run in table order, so within one frame
// the calls keep the order in which the random draws of the spawns come.
#include "stages/scene7/sc7_time_line.h"

#include "enemies/bullets/aimed_fan_sets.h"
#include "enemies/bullets/drop_pair_sets.h"
#include "enemies/bullets/formation_drop_sets.h"
#include "enemies/bullets/aimed_line_sets.h"
#include "enemies/bullets/aimed_ring_sets.h"
#include "enemies/bullets/aimed_shot_sets.h"
#include "enemies/bullets/graded_column_sets.h"
#include "enemies/bullets/straight_shot_sets.h"
#include "enemies/families/crossing_families.h"
#include "enemies/families/families.h"
#include "enemies/families/path_families.h"
#include "enemies/families/single_enemy_behaviour.h"
#include "stages/common/crossing_pair_windows.h"
#include "stages/common/family_set_extras.h"
#include "stages/common/time_line.h"

namespace {

using Only = WindowCondition;

#define SC7_SZAK6C(lo, hi) {lo, hi, {Szak6C_Move, Szak6C_Move, Szak6C_Spawn, Szak6CVall302_Fire}}

// The ticking pairs share the window 200 to 250, so there each ticks twice
// per frame.
const EnemyWindow kFirstTable[] = {
    {160, 200, {Szak30B_SpawnTick}},
    {200, 250, {Szak31B_SpawnTick}},
    {250, 300, {Szak10_Spawn}},
    {200, 250, {Szak30B_SpawnTick}},
    {200, 250, {Szak31B_SpawnTick}},
    {300, 350, {Szak21B_Spawn}},
    {300, 350, {Szak22B_Spawn}},
    {350, 450, {Szak40A_SpawnTick}},
    {450, 500, {Szak41A_SpawnTick}},
    {500, 700, {Szak6A_Spawn, Szak6AVall302_Fire}},
    {600, 800, {Szak6B_Spawn, Szak6BVall302_Fire}},
    // Two extra moves: the family runs at three times its speed here.
    SC7_SZAK6C(800, 900),
    {750, 850, {Szak40A_SpawnTick}},
    {750, 850, {Szak41A_SpawnTick}},
    {850, 950, {Szak30B_SpawnTick}},
    {850, 950, {Szak31B_SpawnTick}},
    SC7_SZAK6C(900, 980),
    {950, 1050, {Szak21B_Spawn}},
    {950, 1050, {Szak22B_Spawn}},
    {1050, 1200, {Szak21C_SpawnTick, Szak21CVal13A_Fire, Szak21CVal13B_Fire, Szak21CVal13C_Fire, Szak21CVal13D_Fire}},
    {1050, 1200, {Szak22C_SpawnTick, Szak22CVal13A_Fire, Szak22CVal13B_Fire, Szak22CVal13C_Fire, Szak22CVal13D_Fire}},
};

#undef SC7_SZAK6C

// The crossing pairs' first window fires no Vall301.
const EnemyWindow kSecondTable[] = {
    {.calls = {Szak6L_Move, Szak6L_Draw, Szak6R_Move, Szak6R_Draw}},
    ZV_SZAK6_PAIR_WINDOWS(600, 680, , ),
    ZV_SZAK6_PAIR_WINDOWS(800, 900, ZV_WITH_SZAK6L_VALL301, ZV_WITH_SZAK6R_VALL301),
    ZV_SZAK6_PAIR_WINDOWS(1000, 1100, ZV_WITH_SZAK6L_VALL301, ZV_WITH_SZAK6R_VALL301),
    {.calls = {Szak13L_Move, Szak13L_Draw, Szak13R_Move, Szak13R_Draw}},
    ZV_SZAK13_PAIR_WINDOWS(560, 600),
    ZV_SZAK13_PAIR_WINDOWS(800, 900),
    ZV_SZAK13_PAIR_WINDOWS(1000, 1200),
    {.calls = {Szak52C_Move, Szak52C_Draw}},
    {520, 950, {Szak52C_Spawn}},
    {520, 950, {Szak52CVal3A_Fire}, Only::B1},
    {520, 950, {Szak52CVal405A_Fire}, Only::A2OrB1},
    {520, 950, {Szak52CVal405B_Fire, Szak52CVal3B_Fire}, Only::B1},
    {.calls = {Szak51_Move, Szak51_Draw}},
    {600, 980, {Szak51_Spawn, Szak51Vall302_Fire, Szak51Vall301A_Fire, Szak51Vall301B_Fire}},
    {600, 980, {Szak51Val3A_Fire}, Only::B1},
    {600, 980, {Szak51Val405A_Fire}},
    {600, 980, {Szak51Val405B_Fire, Szak51Val3B_Fire, Szak51Val3C_Fire}, Only::B1},
};

const PowerItemWindow kPowerItemWindows[] = {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}};

// Each set moved then drawn. Szak13LVall302, Szak13RVall302 and
// Szak52CVal3B are fired but never moved or drawn here.
const Step kFamilySets[] = {
    Szak1LVall302_Move,    Szak1LVall302_Draw,    Szak1RVall302_Move,    Szak1RVall302_Draw,
    Szak6AVall302_Move,    Szak6AVall302_Draw,    Szak6BVall302_Move,    Szak6BVall302_Draw,
    Szak6CVall302_Move,    Szak6CVall302_Draw,    Szak6LVal12A_Move,     Szak6LVal12A_Draw,
    Szak6LVal12B_Move,     Szak6LVal12B_Draw,     Szak6LVal12C_Move,     Szak6LVal12C_Draw,
    Szak6LVall301_Move,    Szak6LVall301_Draw,    Szak6RVal12A_Move,     Szak6RVal12A_Draw,
    Szak6RVal12B_Move,     Szak6RVal12B_Draw,     Szak6RVal12C_Move,     Szak6RVal12C_Draw,
    Szak6RVall301_Move,    Szak6RVall301_Draw,    Szak13LVal13A_Move,    Szak13LVal13A_Draw,
    Szak13LVal13B_Move,    Szak13LVal13B_Draw,    Szak13LVal13C_Move,    Szak13LVal13C_Draw,
    Szak13RVal13A_Move,    Szak13RVal13A_Draw,    Szak13RVal13B_Move,    Szak13RVal13B_Draw,
    Szak13RVal13C_Move,    Szak13RVal13C_Draw,    Szak30BVal16241_Move,  Szak30BVal16241_Draw,
    Szak31BVal16241_Move,  Szak31BVal16241_Draw,  Szak40AVal20241A_Move, Szak40AVal20241A_Draw,
    Szak40AVal20241B_Move, Szak40AVal20241B_Draw, Szak41AVal20241A_Move, Szak41AVal20241A_Draw,
    Szak41AVal20241B_Move, Szak41AVal20241B_Draw, Szak21CVal13A_Move,    Szak21CVal13A_Draw,
    Szak21CVal13B_Move,    Szak21CVal13B_Draw,    Szak21CVal13C_Move,    Szak21CVal13C_Draw,
    Szak21CVal13D_Move,    Szak21CVal13D_Draw,    Szak22CVal13A_Move,    Szak22CVal13A_Draw,
    Szak22CVal13B_Move,    Szak22CVal13B_Draw,    Szak22CVal13C_Move,    Szak22CVal13C_Draw,
    Szak22CVal13D_Move,    Szak22CVal13D_Draw,    Szak52CVal3A_Move,     Szak52CVal3A_Draw,
    Szak53LVal20241_Move,  Szak53LVal20241_Draw,  Szak53RVal20241_Move,  Szak53RVal20241_Draw,
    Szak51Vall302_Move,    Szak51Vall302_Draw,    Szak51Vall301A_Move,   Szak51Vall301A_Draw,
    Szak51Vall301B_Move,   Szak51Vall301B_Draw,
};

// Sets only other mode flags than the title's reach, and those every stage
// of this road moves and draws after them.
const Step kSecondRound[] = {
    Szak53LVal20241_Move,  Szak53LVal20241_Draw,  Szak53RVal20241_Move,  Szak53RVal20241_Draw,
    Szak54LVal20241_Move,  Szak54LVal20241_Draw,  Szak54RVal20241_Move,  Szak54RVal20241_Draw,
    Szak30AVal20241A_Move, Szak30AVal20241A_Draw, Szak30AVal20241B_Move, Szak30AVal20241B_Draw,
    Szak31AVal20241A_Move, Szak31AVal20241A_Draw, Szak31AVal20241B_Move, Szak31AVal20241B_Draw,
    Szak32AVal20241A_Move, Szak32AVal20241A_Draw, Szak32AVal20241B_Move, Szak32AVal20241B_Draw,
    Szak33AVal20241A_Move, Szak33AVal20241A_Draw, Szak33AVal20241B_Move, Szak33AVal20241B_Draw,
};
const Step kLast[] = {Szak52CVal405A_Move, Szak52CVal405A_Draw, Szak52CVal405B_Move,
                      Szak52CVal405B_Draw, Szak60Val201_Move,   Szak60Val201_Draw};

}  // namespace

void Sc7TimeLine_Run() {
  TimeLine_RunEnemyWindows(kFirstTable);
  TimeLine_RunEnemyWindows(kSecondTable);
}

void Sc7TimeLine_PowerItems() { TimeLine_RunPowerItemWindows(kPowerItemWindows); }

void Sc7TimeLine_FamilySets() {
  Steps_Run(kFamilySets);
  FamilySets_ModeFlagExtras();
  Steps_Run(kSecondRound);
  FamilySets_Szak51FansByModeFlag();
  Steps_Run(kLast);
}
