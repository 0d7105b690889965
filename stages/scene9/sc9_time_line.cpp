// The scene-9 stage's time line, written as tables of windows of StageClock.
// Each family is moved and drawn on every frame, in the stage's order, and
// its windows follow; rows run in table order, so the random draws of the
// spawns come in the same order every game.
#include "stages/scene9/sc9_time_line.h"

#include "enemies/bullets/aimed_fan_sets.h"
#include "enemies/bullets/aimed_line_sets.h"
#include "enemies/bullets/aimed_ring_sets.h"
#include "enemies/bullets/aimed_shot_sets.h"
#include "enemies/bullets/formation_drop_sets.h"
#include "enemies/bullets/graded_column_sets.h"
#include "enemies/bullets/straight_shot_sets.h"
#include "enemies/families/crossing_families.h"
#include "enemies/families/path_families.h"
#include "enemies/families/single_enemy_behaviour.h"
#include "game/game_state.h"
#include "stages/common/time_line.h"

namespace {

using Only = WindowCondition;

// One side's Szak52 calls: the spawn first, then the fires of its five sets A to E.
#define SC9_SZAK52_CALLS(side)                                                                            \
  {Szak52##side##_Spawn,      Szak52##side##Val11A_Fire, Szak52##side##Val11B_Fire, Szak52##side##Val11C_Fire, \
   Szak52##side##Val11D_Fire, Szak52##side##Val11E_Fire}
// Szak21A's and Szak22A's calls, each spawn placed ahead of its own set's fire.
#define SC9_SZAK21_CALLS {Szak21A_Spawn, Szak21AVal13A_Fire, Szak22A_Spawn, Szak22AVal13A_Fire}

// A row with only .calls moves and draws one family, and the bounded rows after it are that
// family's windows. Szak9 and Szak12 move twice before each draw. The Only::B1 row adds Szak51's
// side sets in the same 400-770 window as its middle one. At clock 750, for example, the Szak51
// rows, the Szak21 window 700-800 and the Szak50 window 700-750 all run, in this table's order.
const EnemyWindow kFamilies[] = {
    {.calls = {Szak9_Move, Szak9_Move, Szak9_Draw}},
    {220, 400, {Szak9_Spawn, Szak9Val13A_Fire, Szak9Val13B_Fire, Szak9Val13C_Fire}},
    {.calls = {Szak12_Move, Szak12_Move, Szak12_Draw}},
    {400, 550,
     {Szak12_Spawn, Szak12Val2A_Fire, Szak12Val2B_Fire, Szak12Val2C_Fire, Szak12Val2D_Fire, Szak12Val2E_Fire}},
    {.calls = {Szak52L_Move, Szak52L_Draw}},
    {800, 900, SC9_SZAK52_CALLS(L)},
    {1120, 1170, SC9_SZAK52_CALLS(L)},
    {1480, 1550, SC9_SZAK52_CALLS(L)},
    {.calls = {Szak52R_Move, Szak52R_Draw}},
    {800, 900, SC9_SZAK52_CALLS(R)},
    {1120, 1170, SC9_SZAK52_CALLS(R)},
    {1480, 1550, SC9_SZAK52_CALLS(R)},
    {.calls = {Szak21A_Move, Szak21A_Draw, Szak22A_Move, Szak22A_Draw}},
    {700, 800, SC9_SZAK21_CALLS},
    {1550, 1650, SC9_SZAK21_CALLS},
    {.calls = {Szak51_Move, Szak51_Draw}},
    {400, 770, {Szak51_Spawn, Szak51Val3A_Fire}},
    {400, 770, {Szak51Val3B_Fire, Szak51Val3C_Fire}, Only::B1},
    {.calls = {Szak53L_Move, Szak53L_Draw, Szak53R_Move, Szak53R_Draw}},
    {600, 690, {Szak53L_Spawn, Szak53R_Spawn}},
    {770, 790, {Szak53L_Spawn, Szak53R_Spawn}},
    {1000, 1050, {Szak53L_Spawn, Szak53R_Spawn}},
    {1200, 1250, {Szak53L_Spawn, Szak53R_Spawn}},
    {1350, 1400, {Szak53L_Spawn, Szak53R_Spawn}},
    {.calls = {Szak50L_Move, Szak50L_Draw, Szak50R_Move, Szak50R_Draw}},
    {250, 300, {Szak50L_Spawn, Szak50R_Spawn}},
    {700, 750, {Szak50L_Spawn, Szak50R_Spawn}},
    {1250, 1300, {Szak50L_Spawn, Szak50R_Spawn}},
    {.calls = {Szak54L_Move, Szak54L_Draw, Szak54R_Move, Szak54R_Draw}},
    {1070, 1120, {Szak54L_Spawn, Szak54R_Spawn}},
    {1300, 1350, {Szak54L_Spawn, Szak54R_Spawn}},
    {1400, 1480, {Szak54L_Spawn, Szak54R_Spawn}},
};

#undef SC9_SZAK52_CALLS
#undef SC9_SZAK21_CALLS

// Five windows of StageClock for the power item, each 50 wide.
const PowerItemWindow kPowerItemWindows[] = {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}};

// Only Szak9's first two sets are listed here; its third set, C, is run in Sc9TimeLine_FamilySets,
// which may move it twice.
const Step kSzak9Shots[] = {Szak9Val13A_Move, Szak9Val13A_Draw, Szak9Val13B_Move, Szak9Val13B_Draw};

// Szak12's sets, each a move and a draw.
const Step kSzak12Sets[][2] = {{Szak12Val2A_Move, Szak12Val2A_Draw}, {Szak12Val2B_Move, Szak12Val2B_Draw},
                               {Szak12Val2C_Move, Szak12Val2C_Draw}, {Szak12Val2D_Move, Szak12Val2D_Draw},
                               {Szak12Val2E_Move, Szak12Val2E_Draw}};

// Each set moved then drawn.
const Step kFamilySets[] = {
    Szak52LVal11A_Move,   Szak52LVal11A_Draw,   Szak52LVal11B_Move,   Szak52LVal11B_Draw,
    Szak52LVal11C_Move,   Szak52LVal11C_Draw,   Szak52LVal11D_Move,   Szak52LVal11D_Draw,
    Szak52LVal11E_Move,   Szak52LVal11E_Draw,   Szak52RVal11A_Move,   Szak52RVal11A_Draw,
    Szak52RVal11B_Move,   Szak52RVal11B_Draw,   Szak52RVal11C_Move,   Szak52RVal11C_Draw,
    Szak52RVal11D_Move,   Szak52RVal11D_Draw,   Szak52RVal11E_Move,   Szak52RVal11E_Draw,
    Szak21AVal13A_Move,   Szak21AVal13A_Draw,   Szak21AVal13B_Move,   Szak21AVal13B_Draw,
    Szak21AVal13C_Move,   Szak21AVal13C_Draw,   Szak21AVal13D_Move,   Szak21AVal13D_Draw,
    Szak21AVal13E_Move,   Szak21AVal13E_Draw,   Szak22AVal13A_Move,   Szak22AVal13A_Draw,
    Szak22AVal13B_Move,   Szak22AVal13B_Draw,   Szak22AVal13C_Move,   Szak22AVal13C_Draw,
    Szak22AVal13D_Move,   Szak22AVal13D_Draw,   Szak22AVal13E_Move,   Szak22AVal13E_Draw,
    Szak53LVal20241_Move, Szak53LVal20241_Draw, Szak53RVal20241_Move, Szak53RVal20241_Draw,
    Szak50LVal20241_Move, Szak50LVal20241_Draw, Szak50RVal20241_Move, Szak50RVal20241_Draw,
    Szak54LVal20241_Move, Szak54LVal20241_Draw, Szak54RVal20241_Move, Szak54RVal20241_Draw,
};

}  // namespace

// Hands the whole family table to the shared window runner.
void Sc9TimeLine_Run() { TimeLine_RunEnemyWindows(kFamilies); }

// Hands the five power-item windows to the shared runner.
void Sc9TimeLine_PowerItems() { TimeLine_RunPowerItemWindows(kPowerItemWindows); }

// Under ModeFlagA 2 the third Szak9 set moves twice, under ModeFlagB 1 the
// Szak12 sets do; last, Szak51's side fans or its middle one.
void Sc9TimeLine_FamilySets() {
  Steps_Run(kSzak9Shots);
  // The extra move comes ahead of the regular one, so the draw below shows set C after both moves.
  if (ModeFlagA == 2) Szak9Val13C_Move();
  Szak9Val13C_Move();
  Szak9Val13C_Draw();
  // The flag is read once, so all five Szak12 sets get the same number of moves in a frame.
  const bool twice = ModeFlagB == 1;
  for (const Step* set : kSzak12Sets) {
    // Under ModeFlagB 1 the extra move comes first, and the draw follows both moves.
    if (twice) set[0]();
    set[0]();
    set[1]();
  }
  // The listed sets run after Szak9's and Szak12's, in the table's pairs.
  Steps_Run(kFamilySets);
  // The Szak51 sets that are not chosen are neither moved nor drawn in this frame.
  if (ModeFlagB == 1) {
    Szak51Val3B_Move();
    Szak51Val3B_Draw();
    Szak51Val3C_Move();
    Szak51Val3C_Draw();
  } else {
    Szak51Val3A_Move();
    Szak51Val3A_Draw();
  }
}
