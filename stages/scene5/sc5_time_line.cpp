/*
 * Runs the stage's enemy families against the stage clock. Each row of kRows first makes its
 * every-frame calls, the moves and draws, and then tests its windows, whose calls spawn a family
 * and fire its bullet sets. Rows run in table order, so that table is also the frame's order of
 * these calls. The window functions choose what fires from the clock, from WiderFire and from
 * ModeFlagA and ModeFlagB. After the rows the path families' bullet sets are moved and drawn, and
 * the power items run from their own window table through a separate entry.
 */
#include "stages/scene5/sc5_time_line.h"

#include "enemies/bullets/aimed_fan_sets.h"
#include "enemies/bullets/aimed_line_sets.h"
#include "enemies/bullets/aimed_shot_sets.h"
#include "enemies/bullets/drop_pair_sets.h"
#include "enemies/bullets/graded_column_sets.h"
#include "enemies/bullets/straight_shot_sets.h"
#include "enemies/families/crossing_families.h"
#include "enemies/families/families.h"
#include "enemies/families/path_families.h"
#include "enemies/families/single_enemy_behaviour.h"
#include "game/game_state.h"
#include "game/stage_clock.h"
#include "stages/common/time_line.h"

namespace {

// Both bounds are strict: ClockIn(360, 410) is false at StageClock 360 or 410 and true at 380.
bool ClockIn(float lo, float hi) { return StageClock > lo && StageClock < hi; }
bool WiderFire() { return WindowCondition_Holds(WindowCondition::A2OrB1); }

// What a side family's window calls for one side: the release, its lead
// set, its two aimed lines and its three straight shots.
struct SideCalls {
  Step spawn, lead, lineA, lineB, shotA, shotB, shotC;
};
constexpr SideCalls kSzak6L{Szak6L_Spawn,      Szak6LVall301_Fire, Szak6LVal201A_Fire, Szak6LVal201B_Fire,
                            Szak6LVal12A_Fire, Szak6LVal12B_Fire,  Szak6LVal12C_Fire};
constexpr SideCalls kSzak6R{Szak6R_Spawn,      Szak6RVall301_Fire, Szak6RVal201A_Fire, Szak6RVal201B_Fire,
                            Szak6RVal12A_Fire, Szak6RVal12B_Fire,  Szak6RVal12C_Fire};

// The aimed lines fire only in inner windows of the first two windows; in
// the later windows the right family's middle shot fires whatever the
// mode flags say.
void Szak6Side_Fire(const SideCalls& side, int window, bool shotBAlways) {
  side.spawn();
  side.lead();
  if (WiderFire()) {
    // Window 0 fires the lines between 360 and 410 and again between 450 and 500, window 1 between
    // 900 and 950, and window 2 never, since window == 1 is false there; at clock 430 window 0
    // spawns and fires the lead set but no lines.
    const bool inner = window == 0 ? ClockIn(360, 410) || ClockIn(450, 500) : window == 1 && ClockIn(900, 950);
    if (inner) {
      side.lineA();
      side.lineB();
    }
  }
  if (ModeFlagA == 1) side.shotA();
  // shotB fires when ModeFlagB is 1 or when the caller sets shotBAlways, which Szak6Window does
  // for the right side only, in windows 1 and 2.
  if (ModeFlagB == 1 || shotBAlways) side.shotB();
  if (ModeFlagB == 1) side.shotC();
}

// The window index is a template argument so that each instance is a plain Step with no arguments,
// the form the windows in kRows take.
template <int Window>
void Szak6Window() {
  Szak6Side_Fire(kSzak6L, Window, false);
  Szak6Side_Fire(kSzak6R, Window, Window > 0);
}

constexpr SideCalls kSzak13L{Szak13L_Spawn,      Szak13LVall302_Fire, Szak13LVal201A_Fire, Szak13LVal201B_Fire,
                              Szak13LVal13A_Fire, Szak13LVal13B_Fire,  Szak13LVal13C_Fire};
constexpr SideCalls kSzak13R{Szak13R_Spawn,      Szak13RVall302_Fire, Szak13RVal201A_Fire, Szak13RVal201B_Fire,
                              Szak13RVal13A_Fire, Szak13RVal13B_Fire,  Szak13RVal13C_Fire};

void Szak13Side_Fire(const SideCalls& side, int window) {
  side.spawn();
  side.lead();
  if (WiderFire()) {
    // Same scheme as the Szak6 side with its own sub-windows: 360 to 400 in window 0, 950 to 1000
    // in window 1, none in window 2.
    const bool inner = window == 0 ? ClockIn(360, 400) : window == 1 && ClockIn(950, 1000);
    if (inner) {
      side.lineA();
      side.lineB();
    }
  }
  if (ModeFlagA == 1) side.shotA();
  // Unlike the Szak6 side, shotB and shotC fire in every mode; only shotA waits for ModeFlagA.
  side.shotB();
  side.shotC();
}

template <int Window>
void Szak13Window() {
  Szak13Side_Fire(kSzak13L, Window);
  Szak13Side_Fire(kSzak13R, Window);
}

// Other mode flags than the title's move these families a second time.
void Szak6_MoveAndDraw() {
  Szak6L_Move();
  Szak6L_Draw();
  Szak6R_Move();
  Szak6R_Draw();
  // The second moves come after both draws, so with ModeFlagB at 1 each family is drawn before its
  // second move of the frame.
  if (ModeFlagB == 1) {
    Szak6L_Move();
    Szak6R_Move();
  }
}

void Szak13_MoveAndDraw() {
  Szak13L_Move();
  Szak13L_Draw();
  Szak13R_Move();
  Szak13R_Draw();
  if (ModeFlagB == 1) {
    Szak13L_Move();
    Szak13R_Move();
  }
}

// Val2A to Val2C fire in every mode, Val2D, Val2E and Val15lA only when WiderFire holds, and
// Val15lB and Val15lC only with ModeFlagB at 1.
void Szak12Window() {
  Szak12_Spawn();
  Szak12Val2A_Fire();
  Szak12Val2B_Fire();
  Szak12Val2C_Fire();
  if (WiderFire()) {
    Szak12Val2D_Fire();
    Szak12Val2E_Fire();
    Szak12Val15lA_Fire();
  }
  if (ModeFlagB == 1) {
    Szak12Val15lB_Fire();
    Szak12Val15lC_Fire();
  }
}

// No condition here: each call of the window spawns the family and fires all eight of its sets.
void Szak52LWindow() {
  constexpr Step kCalls[] = {Szak52L_Spawn,      Szak52LVal11A_Fire,  Szak52LVal11B_Fire,
                             Szak52LVal11C_Fire, Szak52LVal11D_Fire,  Szak52LVal11E_Fire,
                             Szak52LVall302_Fire, Szak52LVall301A_Fire, Szak52LVall301B_Fire};
  Steps_Run(kCalls);
}

void Szak52RWindow() {
  constexpr Step kCalls[] = {Szak52R_Spawn,      Szak52RVal11A_Fire,  Szak52RVal11B_Fire,
                             Szak52RVal11C_Fire, Szak52RVal11D_Fire,  Szak52RVal11E_Fire,
                             Szak52RVall302_Fire, Szak52RVall301A_Fire, Szak52RVall301B_Fire};
  Steps_Run(kCalls);
}

void Szak51FirstWindow() {
  Szak51_Spawn();
  Szak51Vall302_Fire();
  if (WiderFire()) {
    Szak51Vall301A_Fire();
    Szak51Vall301B_Fire();
  }
  if (ModeFlagB == 1) {
    Szak51Val3A_Fire();
    Szak51Val3B_Fire();
    Szak51Val3C_Fire();
  }
}

// The second window fires both aimed lines and Val3A in every mode, whereas the first needs
// WiderFire for those two lines and ModeFlagB for each Val3 set.
void Szak51SecondWindow() {
  Szak51_Spawn();
  Szak51Vall302_Fire();
  Szak51Vall301A_Fire();
  Szak51Vall301B_Fire();
  Szak51Val3A_Fire();
  if (ModeFlagB == 1) {
    Szak51Val3B_Fire();
    Szak51Val3C_Fire();
  }
}

// Rows with fewer windows, or with fewer than four every-frame calls, leave the rest of their
// arrays value-initialised.
constexpr int kRowMaxWindows = 3;

// One family row: its calls on every frame, then its windows, each a
// separate test.
struct FamilyRow {
  Step everyFrame[4];
  EnemyWindow windows[kRowMaxWindows];
};

// Windows of one row are tested one by one, so they may overlap: in the Szak54 row at clock 840
// both the 800 to 860 window and the 830 to 880 window contain the clock, so both Szak54L and
// Szak54R spawn.
const FamilyRow kRows[] = {
    {{Szak1L_Move, Szak1L_Draw, Szak1R_Move, Szak1R_Draw},
     {{130, 200, {Szak1L_Spawn, Szak1LVall302_Fire, Szak1R_Spawn, Szak1RVall302_Fire}},
      {1000, 1100, {Szak1L_Spawn, Szak1LVall302_Fire, Szak1R_Spawn, Szak1RVall302_Fire}}}},
    {{Szak30A_Move, Szak30A_Draw},
     {{50, 100, {Szak30A_SpawnTick}}, {500, 550, {Szak30A_SpawnTick}}, {1300, 1350, {Szak30A_SpawnTick}}}},
    {{Szak31A_Move, Szak31A_Draw},
     {{150, 200, {Szak31A_SpawnTick}}, {500, 550, {Szak31A_SpawnTick}}, {1300, 1350, {Szak31A_SpawnTick}}}},
    {{Szak32A_Move, Szak32A_Draw}, {{150, 200, {Szak32A_SpawnTick}}, {1300, 1350, {Szak32A_SpawnTick}}}},
    {{Szak33A_Move, Szak33A_Draw}, {{50, 100, {Szak33A_SpawnTick}}, {1300, 1350, {Szak33A_SpawnTick}}}},
    {{Szak6_MoveAndDraw},
     {{360, 500, {Szak6Window<0>}}, {900, 1000, {Szak6Window<1>}}, {1220, 1400, {Szak6Window<2>}}}},
    {{Szak13_MoveAndDraw},
     {{360, 400, {Szak13Window<0>}}, {900, 1000, {Szak13Window<1>}}, {1300, 1450, {Szak13Window<2>}}}},
    {{Szak12_Move, Szak12_Draw}, {{550, 800, {Szak12Window}}}},
    {{Szak52L_Move, Szak52L_Draw}, {{550, 590, {Szak52LWindow}}, {1100, 1200, {Szak52LWindow}}}},
    {{Szak52R_Move, Szak52R_Draw}, {{550, 590, {Szak52RWindow}}, {1100, 1200, {Szak52RWindow}}}},
    {{Szak21A_Move, Szak21A_Draw}, {{700, 750, {Szak21A_Spawn}}}},
    {{Szak22A_Move, Szak22A_Draw}, {{700, 750, {Szak22A_Spawn}}}},
    {{Szak21B_Move, Szak21B_Draw, Szak22B_Move, Szak22B_Draw}, {{900, 1000, {Szak21B_Spawn, Szak22B_Spawn}}}},
    {{Szak51_Move, Szak51_Draw}, {{200, 500, {Szak51FirstWindow}}, {850, 950, {Szak51SecondWindow}}}},
    {{Szak40A_Move, Szak40A_Draw}, {{200, 240, {Szak40A_SpawnTick}}}},
    {{Szak41A_Move, Szak41A_Draw}, {{240, 280, {Szak41A_SpawnTick}}}},
    {{Szak40B_Move, Szak40B_Draw}, {{280, 320, {Szak40B_SpawnTick}}, {640, 680, {Szak40B_SpawnTick}}}},
    {{Szak41B_Move, Szak41B_Draw}, {{320, 360, {Szak41B_SpawnTick}}, {640, 680, {Szak41B_SpawnTick}}}},
    {{Szak54L_Move, Szak54L_Draw, Szak54R_Move, Szak54R_Draw},
     {{600, 630, {Szak54L_Spawn, Szak54R_Spawn}}, {800, 860, {Szak54L_Spawn}}, {830, 880, {Szak54R_Spawn}}}},
    {{Szak50L_Move, Szak50L_Draw, Szak50R_Move, Szak50R_Draw}, {{1200, 1270, {Szak50L_Spawn, Szak50R_Spawn}}}},
};

// The bullet sets of the path families and of Szak1L and Szak1R, each
// moved then drawn, before the power item.
constexpr Step kPathFamilySets[] = {
    Szak30AVal20241A_Move, Szak30AVal20241A_Draw, Szak30AVal20241B_Move, Szak30AVal20241B_Draw,
    Szak31AVal20241A_Move, Szak31AVal20241A_Draw, Szak31AVal20241B_Move, Szak31AVal20241B_Draw,
    Szak32AVal20241A_Move, Szak32AVal20241A_Draw, Szak32AVal20241B_Move, Szak32AVal20241B_Draw,
    Szak33AVal20241A_Move, Szak33AVal20241A_Draw, Szak33AVal20241B_Move, Szak33AVal20241B_Draw,
    Szak1LVall302_Move,    Szak1LVall302_Draw,    Szak1RVall302_Move,    Szak1RVall302_Draw,
};

// Five windows for the power item, each a pair of clock values handed to
// TimeLine_RunPowerItemWindows.
const PowerItemWindow kPowerItemWindows[] = {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}};

}  // namespace

void Sc5TimeLine_Families() {
  for (const FamilyRow& row : kRows) {
    Steps_Run(row.everyFrame);
    TimeLine_RunEnemyWindows(row.windows);
  }
  // The path families' sets run once all rows are done, each moved then drawn.
  Steps_Run(kPathFamilySets);
}

void Sc5TimeLine_PowerItems() { TimeLine_RunPowerItemWindows(kPowerItemWindows); }
