// The second stage's time line, written as tables of windows of StageClock.
// A row with no window runs on every frame; a row under a mode flag runs
// only while the flag says so. Rows run in table order, so within one frame
// the calls keep the order in which the random draws of the spawns come;
// a long list of calls goes on in the next row of the same window.
#include "stages/scene3/sc3_time_line.h"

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
#include "game/game_state.h"
#include "stages/common/time_line.h"

namespace {

using Only = WindowCondition;

// A flag's sub-window inside a family window opens only where both hold, so
// each row carries the overlap of the two.
const EnemyWindow kFamilies[] = {
    // Szak6L and Szak6R, twice as fast under ModeFlagB 1.
    {.calls = {Szak6L_Move, Szak6L_Draw, Szak6R_Move, Szak6R_Draw}},
    {.calls = {Szak6L_Move, Szak6R_Move}, .when = Only::B1},
    {150, 220, {Szak6L_Spawn, Szak6LVal12A_Fire, Szak6LVall301_Fire}},
    {150, 190, {Szak6LVal201A_Fire, Szak6LVal201B_Fire}, Only::B1},
    {150, 220, {Szak6LVal12B_Fire, Szak6LVal12C_Fire}, Only::A1},
    {160, 200, {Szak6LVal1_Fire}, Only::A2},
    {150, 220, {Szak6R_Spawn, Szak6RVal12A_Fire, Szak6RVall301_Fire}},
    {150, 190, {Szak6RVal201A_Fire, Szak6RVal201B_Fire}, Only::B1},
    {150, 220, {Szak6RVal12B_Fire, Szak6RVal12C_Fire}, Only::A1},
    {160, 200, {Szak6RVal1_Fire}, Only::A2},
    {750, 890, {Szak6L_Spawn, Szak6LVal12A_Fire, Szak6LVall301_Fire}},
    {750, 790, {Szak6LVal201A_Fire, Szak6LVal201B_Fire}, Only::B1},
    {840, 890, {Szak6LVal201A_Fire, Szak6LVal201B_Fire}, Only::B1},
    {750, 890, {Szak6LVal12B_Fire, Szak6LVal12C_Fire}, Only::A1},
    {810, 850, {Szak6LVal1_Fire}, Only::A2},
    {750, 890, {Szak6R_Spawn, Szak6RVal12A_Fire, Szak6RVall301_Fire}},
    {750, 790, {Szak6RVal201A_Fire, Szak6RVal201B_Fire}, Only::B1},
    {840, 890, {Szak6RVal201A_Fire, Szak6RVal201B_Fire}, Only::B1},
    {750, 890, {Szak6RVal12B_Fire, Szak6RVal12C_Fire}, Only::A1},
    {810, 850, {Szak6RVal1_Fire}, Only::A2},
    // Szak9 moves twice: it falls at twice its own speed here.
    {.calls = {Szak9_Move, Szak9_Move, Szak9_Draw}},
    {300, 500, {Szak9_Spawn}},
    {300, 500, {Szak9Val13A_Fire}, Only::BNot1},
    {300, 500, {Szak9Val13B_Fire, Szak9Val13C_Fire}},
    {500, 750, {Szak9_Spawn, Szak9Val15l_Fire}},
    {500, 750, {Szak9Val13A_Fire}, Only::BNot1},
    {500, 750, {Szak9Val13B_Fire, Szak9Val13C_Fire}},
    {900, 1100, {Szak9_Spawn, Szak9Val15l_Fire}},
    {900, 1100, {Szak9Val13A_Fire}, Only::BNot1},
    {900, 1100, {Szak9Val13B_Fire, Szak9Val13C_Fire}},
    // Szak12 moves twice as well.
    {.calls = {Szak12_Move, Szak12_Move, Szak12_Draw}},
    {80, 130, {Szak12_Spawn}},
    {80, 130, {Szak12Val15lA_Fire}, Only::A1},
    {80, 130, {Szak12Val15lB_Fire, Szak12Val15lC_Fire}, Only::A2OrB1},
    {700, 800, {Szak12_Spawn}},
    {700, 800, {Szak12Val15lA_Fire}, Only::A1},
    {700, 800, {Szak12Val15lB_Fire, Szak12Val15lC_Fire}, Only::A2OrB1},
    {1000, 1100, {Szak12_Spawn, Szak12Val2A_Fire, Szak12Val2B_Fire, Szak12Val2C_Fire, Szak12Val2D_Fire, Szak12Val2E_Fire}},
    {1000, 1100,
     {Szak12Val15lA_Fire, Szak12Val15lB_Fire, Szak12Val15lC_Fire, Szak12Val15lD_Fire, Szak12Val15lE_Fire}},
    {.calls = {Szak52L_Move, Szak52L_Draw}},
    {200, 230,
     {Szak52L_Spawn, Szak52LVal11A_Fire, Szak52LVal11B_Fire, Szak52LVal11C_Fire, Szak52LVal11D_Fire,
      Szak52LVal11E_Fire, Szak52LVall302_Fire, Szak52LVall301A_Fire}},
    {200, 230, {Szak52LVall301B_Fire}},
    {670, 700,
     {Szak52L_Spawn, Szak52LVal11A_Fire, Szak52LVal11B_Fire, Szak52LVal11C_Fire, Szak52LVal11D_Fire,
      Szak52LVal11E_Fire, Szak52LVall302_Fire, Szak52LVall301A_Fire}},
    {670, 700, {Szak52LVall301B_Fire}},
    {.calls = {Szak52R_Move, Szak52R_Draw}},
    {200, 230,
     {Szak52R_Spawn, Szak52RVal11A_Fire, Szak52RVal11B_Fire, Szak52RVal11C_Fire, Szak52RVal11D_Fire,
      Szak52RVal11E_Fire, Szak52RVall302_Fire, Szak52RVall301A_Fire}},
    {200, 230, {Szak52RVall301B_Fire}},
    {670, 700,
     {Szak52R_Spawn, Szak52RVal11A_Fire, Szak52RVal11B_Fire, Szak52RVal11C_Fire, Szak52RVal11D_Fire,
      Szak52RVal11E_Fire, Szak52RVall302_Fire, Szak52RVall301A_Fire}},
    {670, 700, {Szak52RVall301B_Fire}},
    {.calls = {Szak40A_Move, Szak40A_Draw}},
    {300, 350, {Szak40A_SpawnTick}},
    {.calls = {Szak41A_Move, Szak41A_Draw}},
    {350, 400, {Szak41A_SpawnTick}},
    {.calls = {Szak40B_Move, Szak40B_Draw}},
    {100, 150, {Szak40B_SpawnTick}},
    {960, 1000, {Szak40B_SpawnTick}},
    {.calls = {Szak41B_Move, Szak41B_Draw}},
    {700, 750, {Szak41B_SpawnTick}},
    {960, 1000, {Szak41B_SpawnTick}},
    // Szak51 only under ModeFlagB 1, which play never sets.
    {.calls = {Szak51_Move, Szak51_Draw}, .when = Only::B1},
    {200, 400, {Szak51_Spawn, Szak51Vall302_Fire, Szak51Vall301A_Fire, Szak51Vall301B_Fire, Szak51Val3A_Fire,
      Szak51Val3B_Fire, Szak51Val3C_Fire}, Only::B1},
    {700, 1100, {Szak51_Spawn, Szak51Val3A_Fire, Szak51Val3B_Fire, Szak51Val3C_Fire}, Only::B1},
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
    {.calls = {Szak50L_Move, Szak50L_Draw, Szak50R_Move, Szak50R_Draw}},
    {900, 940, {Szak50L_Spawn, Szak50R_Spawn}},
    {1120, 1200, {Szak50L_Spawn, Szak50R_Spawn}},
};

// Five power-item windows of 50 frames each, 200 apart except for the step from 550 to 800.
const PowerItemWindow kPowerItemWindows[] = {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}};

// Each set moved then drawn, except Szak9's straight shots, drawn first.
const Step kFamilySetsFirst[] = {
    Szak6LVal12A_Move,     Szak6LVal12A_Draw,     Szak6LVal12B_Move,     Szak6LVal12B_Draw,
    Szak6LVal12C_Move,     Szak6LVal12C_Draw,     Szak6LVal201A_Move,    Szak6LVal201A_Draw,
    Szak6LVal201B_Move,    Szak6LVal201B_Draw,    Szak6LVall301_Move,    Szak6LVall301_Draw,
    Szak6LVal1_Move,       Szak6LVal1_Draw,       Szak6RVal12A_Move,     Szak6RVal12A_Draw,
    Szak6RVal12B_Move,     Szak6RVal12B_Draw,     Szak6RVal12C_Move,     Szak6RVal12C_Draw,
    Szak6RVal201A_Move,    Szak6RVal201A_Draw,    Szak6RVal201B_Move,    Szak6RVal201B_Draw,
    Szak6RVall301_Move,    Szak6RVall301_Draw,    Szak6RVal1_Move,       Szak6RVal1_Draw,
    Szak9Val13A_Draw,      Szak9Val13A_Move,      Szak9Val13B_Draw,      Szak9Val13B_Move,
    Szak9Val13C_Draw,      Szak9Val13C_Move,      Szak30BVal16241_Move,  Szak30BVal16241_Draw,
    Szak31BVal16241_Move,  Szak31BVal16241_Draw,  Szak32BVal16241_Move,  Szak32BVal16241_Draw,
    Szak33BVal16241_Move,  Szak33BVal16241_Draw,  Szak40AVal20241A_Move, Szak40AVal20241A_Draw,
    Szak40AVal20241B_Move, Szak40AVal20241B_Draw, Szak41AVal20241A_Move, Szak41AVal20241A_Draw,
    Szak41AVal20241B_Move, Szak41AVal20241B_Draw, Szak50LVall3017_Move,  Szak50LVall3017_Draw,
    Szak50LVall3018_Move,  Szak50LVall3018_Draw,  Szak50RVall3017_Move,  Szak50RVall3017_Draw,
    Szak50RVall3018_Move,  Szak50RVall3018_Draw,
};

// Runs after Szak9's optional extra moves and before Szak12's, so the Szak12 sets here are always
// drawn before any second move they get this frame.
const Step kFamilySetsSecond[] = {
    Szak12Val2A_Move,   Szak12Val2A_Draw,   Szak12Val2B_Move,   Szak12Val2B_Draw,   Szak12Val2C_Move,
    Szak12Val2C_Draw,   Szak12Val2D_Move,   Szak12Val2D_Draw,   Szak12Val2E_Move,   Szak12Val2E_Draw,
    Szak12Val15lA_Move, Szak12Val15lA_Draw, Szak12Val15lB_Move, Szak12Val15lB_Draw, Szak12Val15lC_Move,
    Szak12Val15lC_Draw, Szak12Val15lD_Move, Szak12Val15lD_Draw, Szak12Val15lE_Move, Szak12Val15lE_Draw,
    Szak9Val15l_Move,   Szak9Val15l_Draw,
};

// Szak52L's sets, then Szak52R's in the same order. No mode flag touches these.
const Step kFamilySetsThird[] = {
    Szak52LVal11A_Move,   Szak52LVal11A_Draw,   Szak52LVal11B_Move,   Szak52LVal11B_Draw,   Szak52LVal11C_Move,
    Szak52LVal11C_Draw,   Szak52LVal11D_Move,   Szak52LVal11D_Draw,   Szak52LVal11E_Move,   Szak52LVal11E_Draw,
    Szak52LVall302_Move,  Szak52LVall302_Draw,  Szak52LVall301A_Move, Szak52LVall301A_Draw, Szak52LVall301B_Move,
    Szak52LVall301B_Draw, Szak52RVal11A_Move,   Szak52RVal11A_Draw,   Szak52RVal11B_Move,   Szak52RVal11B_Draw,
    Szak52RVal11C_Move,   Szak52RVal11C_Draw,   Szak52RVal11D_Move,   Szak52RVal11D_Draw,   Szak52RVal11E_Move,
    Szak52RVal11E_Draw,   Szak52RVall302_Move,  Szak52RVall302_Draw,  Szak52RVall301A_Move, Szak52RVall301A_Draw,
    Szak52RVall301B_Move, Szak52RVall301B_Draw,
};

// Last in the frame, after Szak51's fans when those run.
const Step kFamilySetsLast[] = {
    Szak51Vall302_Move,   Szak51Vall302_Draw,   Szak51Vall301A_Move,  Szak51Vall301A_Draw,  Szak51Vall301B_Move,
    Szak51Vall301B_Draw,  Szak50LVal20241_Move, Szak50LVal20241_Draw, Szak50RVal20241_Move, Szak50RVal20241_Draw,
};

// Calls that only other mode flags than play's make: extra moves, which
// make those sets fly at twice their speed, and Szak51's fans.
const Step kSzak9ShotsAgain[] = {Szak9Val13A_Move, Szak9Val13B_Move, Szak9Val13C_Move};
// Second moves for Szak12's Val2 sets. Each has already moved and drawn in kFamilySetsSecond, so
// under this list the shots cover two steps a frame but show only the first step's position until
// the next frame.
const Step kSzak12ShotsAgain[] = {Szak12Val2A_Move, Szak12Val2B_Move, Szak12Val2C_Move, Szak12Val2D_Move,
                                  Szak12Val2E_Move};
// Move then draw for each of Szak51's three fans, the sets that kFamilies fires only under
// ModeFlagB 1.
const Step kSzak51Fans[] = {Szak51Val3A_Move, Szak51Val3A_Draw, Szak51Val3B_Move,
                            Szak51Val3B_Draw, Szak51Val3C_Move, Szak51Val3C_Draw};

}  // namespace

// Runs kFamilies in table order. Each family's every-frame row comes before its windows, so an
// enemy spawned in a window is first moved and drawn on the next frame.
void Sc3TimeLine_Run() { TimeLine_RunEnemyWindows(kFamilies); }

// Runs kPowerItemWindows through the shared time-line code, once per call.
void Sc3TimeLine_PowerItems() { TimeLine_RunPowerItemWindows(kPowerItemWindows); }

// The four fixed lists always run, in this order. The three flag-guarded lists fall between them,
// each after the group that holds the sets it touches. Moving a guarded list changes the order of
// calls within the frame and which position a twice-moved set is drawn at.
void Sc3TimeLine_FamilySets() {
  Steps_Run(kFamilySetsFirst);
  // Any ModeFlagB other than 0 gives Szak9's Val13 shots a second move. kFamilySetsFirst draws
  // those sets before their first move, so they show where the previous frame's moves left them.
  if (ModeFlagB != 0) Steps_Run(kSzak9ShotsAgain);
  Steps_Run(kFamilySetsSecond);
  // Szak12's Val2 shots move a second time whenever ModeFlagA is anything but 1, zero included.
  if (ModeFlagA != 1) Steps_Run(kSzak12ShotsAgain);
  Steps_Run(kFamilySetsThird);
  // ModeFlagB must be exactly 1, the same flag under which kFamilies spawns Szak51 and fires these
  // fans. At any other value the fans are neither moved nor drawn.
  if (ModeFlagB == 1) Steps_Run(kSzak51Fans);
  // Szak51's lines come after its fans here, and Szak50's 20241 sets close the frame.
  Steps_Run(kFamilySetsLast);
}
