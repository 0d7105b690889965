// The third played stage, scene 5.
#include "stages/scene5/sc5_stage.h"

#include "enemies/bullets/aimed_fan_sets.h"
#include "enemies/bullets/aimed_line_sets.h"
#include "enemies/bullets/aimed_shot_sets.h"
#include "enemies/bullets/curling_whip_sets.h"
#include "enemies/bullets/formation_drop_sets.h"
#include "enemies/bullets/graded_column_sets.h"
#include "enemies/bullets/straight_shot_sets.h"
#include "game/background_layers.h"
#include "game/game_state.h"
#include "game/scenes.h"
#include "player/homing_missiles.h"
#include "player/lock_lasers_boss.h"
#include "player/lock_lasers_family.h"
#include "player/star_field.h"
#include "stages/common/replay_step.h"
#include "stages/common/stage_road.h"
#include "stages/common/step_list.h"
#include "stages/scene5/sc5_attacks.h"
#include "stages/scene5/sc5_boss.h"
#include "stages/scene5/sc5_sets.h"
#include "stages/scene5/sc5_time_line.h"

namespace {

// Both branches call Starfield_Update with the same arguments, so the star field advances alike
// whatever BackgroundOff says; only the two scrolling layers, one called before it and one after,
// depend on the flag.
void Background() {
  if (BackgroundOff == 0) {
    Bback8s_Scroll();
    Starfield_Update(200, 150);
    Bback3s_Scroll();
  } else {
    Starfield_Update(200, 150);
  }
}

// The families' other bullet sets, each moved then drawn, with the sets
// that only other mode flags than the title's move, or move twice.
void FamilySets() {
  // Four slices of four steps, one per family in the order 6L, 6R, 13L, 13R, each moving and
  // drawing that family's B and C sets; they are run slice by slice below so each family's A set
  // can run just before its own slice.
  constexpr Step kSideShots[] = {Szak6LVal12B_Move,  Szak6LVal12B_Draw,  Szak6LVal12C_Move,  Szak6LVal12C_Draw,
                                 Szak6RVal12B_Move,  Szak6RVal12B_Draw,  Szak6RVal12C_Move,  Szak6RVal12C_Draw,
                                 Szak13LVal13B_Move, Szak13LVal13B_Draw, Szak13LVal13C_Move, Szak13LVal13C_Draw,
                                 Szak13RVal13B_Move, Szak13RVal13B_Draw, Szak13RVal13C_Move, Szak13RVal13C_Draw};
  // The second moves cover the A, B and C sets of each side family and run after all of their
  // draws, so what is drawn in a frame is the position before the second move.
  constexpr Step kSideShotsAgain[] = {Szak6LVal12A_Move,  Szak6LVal12B_Move,  Szak6LVal12C_Move,
                                      Szak6RVal12A_Move,  Szak6RVal12B_Move,  Szak6RVal12C_Move,
                                      Szak13LVal13A_Move, Szak13LVal13B_Move, Szak13LVal13C_Move,
                                      Szak13RVal13A_Move, Szak13RVal13B_Move, Szak13RVal13C_Move};
  // The aimed lines and the Szak12 sets, each moved then drawn once; of these, only the Szak12
  // Val2 sets get a second move, from kSzak12ShotsAgain.
  constexpr Step kLines[] = {
      Szak6LVal201A_Move,  Szak6LVal201A_Draw,  Szak6LVal201B_Move,  Szak6LVal201B_Draw,  Szak6LVall301_Move,
      Szak6LVall301_Draw,  Szak6RVal201A_Move,  Szak6RVal201A_Draw,  Szak6RVal201B_Move,  Szak6RVal201B_Draw,
      Szak6RVall301_Move,  Szak6RVall301_Draw,  Szak13LVall302_Move, Szak13LVall302_Draw, Szak13LVal201A_Move,
      Szak13LVal201A_Draw, Szak13LVal201B_Move, Szak13LVal201B_Draw, Szak13RVall302_Move, Szak13RVall302_Draw,
      Szak13RVal201A_Move, Szak13RVal201A_Draw, Szak13RVal201B_Move, Szak13RVal201B_Draw, Szak12Val2A_Move,
      Szak12Val2A_Draw,    Szak12Val2B_Move,    Szak12Val2B_Draw,    Szak12Val2C_Move,    Szak12Val2C_Draw,
      Szak12Val2D_Move,    Szak12Val2D_Draw,    Szak12Val2E_Move,    Szak12Val2E_Draw,    Szak12Val15lA_Move,
      Szak12Val15lA_Draw,  Szak12Val15lB_Move,  Szak12Val15lB_Draw,  Szak12Val15lC_Move,  Szak12Val15lC_Draw,
      Szak12Val15lD_Move,  Szak12Val15lD_Draw,  Szak12Val15lE_Move,  Szak12Val15lE_Draw};
  constexpr Step kSzak12ShotsAgain[] = {Szak12Val2A_Move, Szak12Val2B_Move, Szak12Val2C_Move, Szak12Val2D_Move,
                                        Szak12Val2E_Move};
  // Moved and drawn once in every mode; no set in this table gets a second move.
  constexpr Step kLargeEnemySets[] = {
      Szak52LVal11A_Move,   Szak52LVal11A_Draw,   Szak52LVal11B_Move,   Szak52LVal11B_Draw,
      Szak52LVal11C_Move,   Szak52LVal11C_Draw,   Szak52LVal11D_Move,   Szak52LVal11D_Draw,
      Szak52LVal11E_Move,   Szak52LVal11E_Draw,   Szak52LVall302_Move,  Szak52LVall302_Draw,
      Szak52LVall301A_Move, Szak52LVall301A_Draw, Szak52LVall301B_Move, Szak52LVall301B_Draw,
      Szak52RVal11A_Move,   Szak52RVal11A_Draw,   Szak52RVal11B_Move,   Szak52RVal11B_Draw,
      Szak52RVal11C_Move,   Szak52RVal11C_Draw,   Szak52RVal11D_Move,   Szak52RVal11D_Draw,
      Szak52RVal11E_Move,   Szak52RVal11E_Draw,   Szak52RVall302_Move,  Szak52RVall302_Draw,
      Szak52RVall301A_Move, Szak52RVall301A_Draw, Szak52RVall301B_Move, Szak52RVall301B_Draw,
      Szak51Val3A_Move,     Szak51Val3A_Draw,     Szak51Vall302_Move,   Szak51Vall302_Draw,
      Szak51Vall301A_Move,  Szak51Vall301A_Draw,  Szak51Vall301B_Move,  Szak51Vall301B_Draw,
      Szak54LVal20241_Move, Szak54LVal20241_Draw, Szak54RVal20241_Move, Szak54RVal20241_Draw,
      Szak50LVal20241_Move, Szak50LVal20241_Draw, Szak50RVal20241_Move, Szak50RVal20241_Draw,
      Szak50LVall3017_Move, Szak50LVall3017_Draw, Szak50LVall3018_Move, Szak50LVall3018_Draw,
      Szak50RVall3017_Move, Szak50RVall3017_Draw, Szak50RVall3018_Move, Szak50RVall3018_Draw};

  // With the title's mode flags the first shot set of each side family is
  // fired in its windows but never moved, so its shots hang unseen where
  // they were launched until the next stage reset.
  if (ModeFlagB == 1) {
    // With ModeFlagB at 1 the A set moves and draws just before its family's slice, keeping the
    // order A, B, C within each family.
    Szak6LVal12A_Move();
    Szak6LVal12A_Draw();
  }
  // Each call passes the start of one slice and its four steps: kSideShots + 4 starts the 6R
  // slice, + 8 the 13L slice and + 12 the 13R slice.
  Steps_Run(kSideShots, 4);
  if (ModeFlagB == 1) {
    Szak6RVal12A_Move();
    Szak6RVal12A_Draw();
  }
  Steps_Run(kSideShots + 4, 4);
  if (ModeFlagB == 1) {
    Szak13LVal13A_Move();
    Szak13LVal13A_Draw();
  }
  Steps_Run(kSideShots + 8, 4);
  if (ModeFlagB == 1) {
    Szak13RVal13A_Move();
    Szak13RVal13A_Draw();
  }
  Steps_Run(kSideShots + 12, 4);
  // These second moves come only after every side family set has been drawn this frame.
  if (ModeFlagB == 1) Steps_Run(kSideShotsAgain);
  Steps_Run(kLines);
  if (ModeFlagB == 1) Steps_Run(kSzak12ShotsAgain);
  Steps_Run(kLargeEnemySets);
}

// The missiles start only at the hardest difficulty; every mover runs at each.
void Movers() {
  // The launch check runs before the update of all missiles, and the lock-on movers run after
  // both.
  Missiles_LaunchAtHardest();
  Missiles_UpdateAll();
  // One lock-on mover for each of the Szak21A, Szak22A, Szak40A, Szak41A, Szak40B and Szak41B
  // families and one for each side of the boss.
  constexpr Step kLasers[] = {LockOnSzak21A_Move, LockOnSzak22A_Move,  LockOnSzak40A_Move,
                              LockOnSzak41A_Move, LockOnSzak40B_Move,  LockOnSzak41B_Move,
                              LockOnSc5BossL_Move, LockOnSc5BossR_Move};
  Steps_Run(kLasers);
}

}  // namespace

// The stage's row of the stage road, read by Stage_RunFrame: the constants give the clock rate 16,
// the boss window from 1470 to 11100, the attack threshold 780, the attack cycle 4900 at each
// difficulty, the time-out 11000 and 5 bombs on continue, and the callbacks bring in the attack
// windows, the families and power items from Sc5TimeLine, the boss sets from Sc5Sets and this
// file's background, family sets and movers.
const StageDef Sc5Stage{
    .clockRate = 16,
    .music = "MIDI/ZVMG3.MID",
    .background = Background,
    .boss = &Sc5Boss,
    .bossWindowLow = 1470,
    .bossWindowHigh = 11100,
    .attackThreshold = 780,
    .attackCycle = AtEveryDifficulty(4900),
    .timeOut = 11000,
    .attackWindows = Sc5Attacks_Run,
    .families = Sc5TimeLine_Families,
    .powerItemWindows = Sc5TimeLine_PowerItems,
    .bossSets = Sc5Sets_MoveAndDraw,
    .familySets = FamilySets,
    .movers = Movers,
    .replayStep = Stage_ReplayStep,
    .continueBombs = 5,
};

// A frame of this stage is Stage_RunFrame given Sc5Stage; everything particular to the stage
// reaches it through the fields of that table.
void Sc5Stage_Frame() { Stage_RunFrame(Sc5Stage); }
