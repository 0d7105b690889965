// The fifth stage's time line, written as tables of windows of StageClock.
// A row with no window runs on every frame; rows run in table order, so the
// random draws of the spawns come in the same order every game. A family
// with two windows repeats the same calls in both.
#include "stages/scene8/sc8_time_line.h"

#include "enemies/bullets/aimed_fan_sets.h"
#include "enemies/bullets/aimed_line_sets.h"
#include "enemies/bullets/aimed_shot_sets.h"
#include "enemies/bullets/curling_whip_sets.h"
#include "enemies/bullets/formation_drop_sets.h"
#include "enemies/bullets/graded_column_sets.h"
#include "enemies/bullets/spiral_stream_sets.h"
#include "enemies/bullets/straight_shot_sets.h"
#include "enemies/families/crossing_families.h"
#include "enemies/families/path_families.h"
#include "enemies/families/single_enemy_behaviour.h"
#include "game/game_state.h"
#include "stages/common/time_line.h"

namespace {

using Only = WindowCondition;

// One list for both of Szak9's windows, 200 to 400 and 900 to 1200, so an edit here changes both.
// The spawn comes first, then the four fire calls.
#define SC8_SZAK9_CALLS {Szak9_Spawn, Szak9Val15l_Fire, Szak9Val13A_Fire, Szak9Val13B_Fire, Szak9Val13C_Fire}
// Szak52L's spawn and its seven fire calls, shared by its windows 500 to 650 and 920 to 1000. The
// R list matches it name for name.
#define SC8_SZAK52L_CALLS                                                                                   \
  {Szak52L_Spawn,      Szak52LVal11A_Fire, Szak52LVal11B_Fire,   Szak52LVal11C_Fire, Szak52LVal11D_Fire, \
   Szak52LVal11E_Fire, Szak52LVall301A_Fire, Szak52LVall301B_Fire}
// Mirror of the L list; its two windows have the same bounds as the L ones.
#define SC8_SZAK52R_CALLS                                                                                   \
  {Szak52R_Spawn,      Szak52RVal11A_Fire, Szak52RVal11B_Fire,   Szak52RVal11C_Fire, Szak52RVal11D_Fire, \
   Szak52RVal11E_Fire, Szak52RVall301A_Fire, Szak52RVall301B_Fire}
// Both Szak53 sides spawn before any of the four fire calls, in both windows, 600 to 640 and 770
// to 810.
#define SC8_SZAK53_CALLS                                                                             \
  {Szak53L_Spawn, Szak53R_Spawn, Szak53LVall3013_Fire, Szak53LVall3014_Fire, Szak53RVall3013_Fire, \
   Szak53RVall3014_Fire}

// Each family's unwindowed move and draw row comes before its windows, so within one frame its
// moves and draws run before that frame's spawn and fire calls. Rows whose when is Only::B1 add a
// second Move for Szak9 and Szak6A only under that condition, while Szak6B and Szak6C always move
// twice. Several windows can be open at once: at a clock of 950 the windows of Szak9, Szak52L,
// Szak52R, Szak30B and Szak31B all run.
const EnemyWindow kFamilies[] = {
    // Szak10 moves three times: it falls at three times its own speed here.
    {.calls = {Szak10_Move, Szak10_Move, Szak10_Move, Szak10_Draw, Szak10Val15l_Fire}},
    {100, 200, {Szak10_Spawn}},
    {.calls = {Szak9_Move}, .when = Only::B1},
    {.calls = {Szak9_Move, Szak9_Draw}},
    {200, 400, SC8_SZAK9_CALLS},
    {900, 1200, SC8_SZAK9_CALLS},
    {.calls = {Szak6A_Move}, .when = Only::B1},
    {.calls = {Szak6A_Move, Szak6A_Draw}},
    {500, 650, {Szak6A_Spawn, Szak6AVall302_Fire}},
    {.calls = {Szak6B_Move, Szak6B_Move, Szak6B_Draw}},
    {600, 750, {Szak6B_Spawn, Szak6BVall302_Fire}},
    {.calls = {Szak6C_Move, Szak6C_Move, Szak6C_Draw}},
    {650, 900, {Szak6C_Spawn, Szak6CVall302_Fire}},
    {.calls = {Szak52L_Move, Szak52L_Draw}},
    {500, 650, SC8_SZAK52L_CALLS},
    {920, 1000, SC8_SZAK52L_CALLS},
    {.calls = {Szak52R_Move, Szak52R_Draw}},
    {500, 650, SC8_SZAK52R_CALLS},
    {920, 1000, SC8_SZAK52R_CALLS},
    {.calls = {Szak30B_Move, Szak30B_Draw}},
    {50, 100, {Szak30B_SpawnTick}},
    {430, 500, {Szak30B_SpawnTick}},
    {830, 900, {Szak30B_SpawnTick}},
    {920, 1000, {Szak30B_SpawnTick}},
    {.calls = {Szak31B_Move, Szak31B_Draw}},
    {50, 100, {Szak31B_SpawnTick}},
    {400, 500, {Szak31B_SpawnTick}},
    {850, 900, {Szak31B_SpawnTick}},
    {920, 1000, {Szak31B_SpawnTick}},
    {.calls = {Szak21A_Move, Szak21A_Draw}},
    {820, 900, {Szak21A_Spawn, Szak21AVal151l_Fire}},
    {1100, 1230, {Szak21A_Spawn, Szak21AVal151l_Fire}},
    {.calls = {Szak22A_Move, Szak22A_Draw}},
    {820, 900, {Szak22A_Spawn, Szak22AVal151l_Fire}},
    {1100, 1230, {Szak22A_Spawn, Szak22AVal151l_Fire}},
    {.calls = {Szak21C_Move, Szak21C_Draw, Szak22C_Move, Szak22C_Draw}},
    {1220, 1310,
     {Szak21C_SpawnTick, Szak21CVal13A_Fire, Szak21CVal13B_Fire, Szak21CVal13C_Fire, Szak21CVal13D_Fire}},
    {1220, 1310,
     {Szak22C_SpawnTick, Szak22CVal13A_Fire, Szak22CVal13B_Fire, Szak22CVal13C_Fire, Szak22CVal13D_Fire}},
    {.calls = {Szak53L_Move, Szak53L_Draw, Szak53R_Move, Szak53R_Draw}},
    {600, 640, SC8_SZAK53_CALLS},
    {770, 810, SC8_SZAK53_CALLS},
    {.calls = {Szak50L_Move, Szak50L_Draw, Szak50R_Move, Szak50R_Draw}},
    {250, 300, {Szak50L_Spawn, Szak50R_Spawn}},
    {660, 700, {Szak50L_Spawn, Szak50R_Spawn}},
    {.calls = {Szak54L_Move, Szak54L_Draw, Szak54R_Move, Szak54R_Draw}},
    {700, 750, {Szak54L_Spawn, Szak54R_Spawn}},
};

#undef SC8_SZAK9_CALLS
#undef SC8_SZAK52L_CALLS
#undef SC8_SZAK52R_CALLS
#undef SC8_SZAK53_CALLS

// Five windows, each 50 long, starting at 100, 300, 500, 800 and 1000; the starts are 200 apart
// except for the gap of 300 before 800.
const PowerItemWindow kPowerItemWindows[] = {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}};

// Szak9's three Val13 sets, each moved then drawn. They run ahead of the extra moves below and of
// kFamilySets.
const Step kSzak9Shots[] = {Szak9Val13A_Move, Szak9Val13A_Draw, Szak9Val13B_Move,
                            Szak9Val13B_Draw, Szak9Val13C_Move, Szak9Val13C_Draw};
// Moves only, with no second draw. Since this runs after the draw above, the picture shows each
// shot one step behind its position.
const Step kSzak9ShotsAgain[] = {Szak9Val13A_Move, Szak9Val13B_Move, Szak9Val13C_Move};

// Each set moved then drawn.
const Step kFamilySets[] = {
    Szak6CVall302_Move,    Szak6CVall302_Draw,    Szak52LVal11A_Move,    Szak52LVal11A_Draw,
    Szak52LVal11B_Move,    Szak52LVal11B_Draw,    Szak52LVal11C_Move,    Szak52LVal11C_Draw,
    Szak52LVal11D_Move,    Szak52LVal11D_Draw,    Szak52LVal11E_Move,    Szak52LVal11E_Draw,
    Szak52LVall302_Move,   Szak52LVall302_Draw,   Szak52LVall301A_Move,  Szak52LVall301A_Draw,
    Szak52LVall301B_Move,  Szak52LVall301B_Draw,  Szak52RVal11A_Move,    Szak52RVal11A_Draw,
    Szak52RVal11B_Move,    Szak52RVal11B_Draw,    Szak52RVal11C_Move,    Szak52RVal11C_Draw,
    Szak52RVal11D_Move,    Szak52RVal11D_Draw,    Szak52RVal11E_Move,    Szak52RVal11E_Draw,
    Szak52RVall302_Move,   Szak52RVall302_Draw,   Szak52RVall301A_Move,  Szak52RVall301A_Draw,
    Szak52RVall301B_Move,  Szak52RVall301B_Draw,  Szak21AVal13A_Move,    Szak21AVal13A_Draw,
    Szak21AVal13B_Move,    Szak21AVal13B_Draw,    Szak21AVal13C_Move,    Szak21AVal13C_Draw,
    Szak21AVal13D_Move,    Szak21AVal13D_Draw,    Szak21AVal13E_Move,    Szak21AVal13E_Draw,
    Szak22AVal13A_Move,    Szak22AVal13A_Draw,    Szak22AVal13B_Move,    Szak22AVal13B_Draw,
    Szak22AVal13C_Move,    Szak22AVal13C_Draw,    Szak22AVal13D_Move,    Szak22AVal13D_Draw,
    Szak22AVal13E_Move,    Szak22AVal13E_Draw,    Szak21CVal13A_Move,    Szak21CVal13A_Draw,
    Szak21CVal13B_Move,    Szak21CVal13B_Draw,    Szak21CVal13C_Move,    Szak21CVal13C_Draw,
    Szak21CVal13D_Move,    Szak21CVal13D_Draw,    Szak22CVal13A_Move,    Szak22CVal13A_Draw,
    Szak22CVal13B_Move,    Szak22CVal13B_Draw,    Szak22CVal13C_Move,    Szak22CVal13C_Draw,
    Szak22CVal13D_Move,    Szak22CVal13D_Draw,    Szak30BVal16241_Move,  Szak30BVal16241_Draw,
    Szak31BVal16241_Move,  Szak31BVal16241_Draw,  Szak53LVall3013_Move,  Szak53LVall3013_Draw,
    Szak53LVall3014_Move,  Szak53LVall3014_Draw,  Szak53LVal20241_Move,  Szak53LVal20241_Draw,
    Szak53RVall3013_Move,  Szak53RVall3013_Draw,  Szak53RVall3014_Move,  Szak53RVall3014_Draw,
    Szak53RVal20241_Move,  Szak53RVal20241_Draw,  Szak50LVal20241_Move,  Szak50LVal20241_Draw,
    Szak50RVal20241_Move,  Szak50RVal20241_Draw,  Szak54LVal20241_Move,  Szak54LVal20241_Draw,
    Szak54RVal20241_Move,  Szak54RVal20241_Draw,  Szak10Val15l_Move,     Szak10Val15l_Draw,
    Szak9Val15l_Move,      Szak9Val15l_Draw,      Szak21AVal151l_Move,   Szak21AVal151l_Draw,
    Szak22AVal151l_Move,   Szak22AVal151l_Draw,   Szak50LVall3017_Move,  Szak50LVall3017_Draw,
    Szak50LVall3018_Move,  Szak50LVall3018_Draw,  Szak50RVall3017_Move,  Szak50RVall3017_Draw,
    Szak50RVall3018_Move,  Szak50RVall3018_Draw,
};

}  // namespace

// Wired into the stage as its families hook. Reordering kFamilies changes the order of the spawns'
// random draws.
void Sc8TimeLine_Run() { TimeLine_RunEnemyWindows(kFamilies); }

// Wired into the stage as its powerItemWindows hook; it only hands the five windows to the shared
// runner.
void Sc8TimeLine_PowerItems() { TimeLine_RunPowerItemWindows(kPowerItemWindows); }

// Under ModeFlagB 1, which play never sets, Szak9's shots and two of the
// Szak6 lines move twice.
void Sc8TimeLine_FamilySets() {
  Steps_Run(kSzak9Shots);
  if (ModeFlagB == 1) Steps_Run(kSzak9ShotsAgain);
  // Here the extra Move comes before the regular Move and Draw, unlike Szak9's, so the draw shows
  // the position after both steps.
  if (ModeFlagB == 1) Szak6AVall302_Move();
  Szak6AVall302_Move();
  Szak6AVall302_Draw();
  // Same pattern as Szak6A: the optional extra Move, then the regular Move and Draw.
  if (ModeFlagB == 1) Szak6BVall302_Move();
  Szak6BVall302_Move();
  Szak6BVall302_Draw();
  // The remaining family sets run after Szak6A's and Szak6B's lines, each moved then drawn, with
  // no extra move.
  Steps_Run(kFamilySets);
}
