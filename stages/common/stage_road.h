// The road every stage frame follows: the same steps in the same order, with
// each stage's constants and its own lists of families, bullet sets and
// windows. A stage is a row of this table plus the functions it names.
#pragma once
#include "stages/common/boss_template.h"
#include "stages/common/step_list.h"

constexpr int DifficultyCount = 4;  // 0 before any game, then 1 to 3

// The attack counter returns to 0 once it reaches the cycle of the present
// Difficulty.
struct AttackCycle {
  int byDifficulty[DifficultyCount];
};

constexpr AttackCycle AtEveryDifficulty(int cycle) { return {{cycle, cycle, cycle, cycle}}; }

enum class MusicStart {
  AtFrameCountOne,  // SceneFrameCount counts the unpaused frames; at 1 the music starts
  OnFirstFrame,     // on the scene's first frame, paused or not; SceneFrameCount is left alone
  None,             // no music, and SceneFrameCount is left alone
};

// Where the steps that stages order differently stand.
enum class StageStepOrder {
  // Families, time line, power item (drawn, then falling), its windows,
  // ship, boss sets, family sets.
  Template,
  // As the template, but the power item falls before it is drawn.
  PowerItemFallsFirst,
  // The boss sets right after the player's shots are drawn, before the
  // families.
  BossSetsBeforeFamilies,
};

enum class BombFire {
  WhileBombActive,
  WhileBombActiveAndMainFireOff,
};

struct StageDef {
  float clockRate;  // StageClock units per second
  const char* music;  // looped; null: none
  MusicStart musicStart = MusicStart::AtFrameCountOne;
  // The first stage clears the pause state on its first frame; the others
  // get that from the stage reset.
  bool clearsPauseOnFirstFrame = false;
  StageStepOrder order = StageStepOrder::Template;
  // Background layers and star field, as BackgroundOff selects.
  Step background;
  const BossDef* boss;
  float bossWindowLow, bossWindowHigh;  // both excluded
  float attackThreshold;                // the attack counter runs while 0 < hp < this
  AttackCycle attackCycle;
  float timeOut;  // the fight ends at this StageClock
  // The boss's attack windows, called with the new attack counter.
  void (*attackWindows)(int counter) = nullptr;
  // Each family moved then drawn, in the stage's order (a stage whose time
  // line goes family by family runs its windows here too).
  Step families;
  // Spawn and fire windows of the time line.
  Step timeLine = nullptr;
  // Power-item windows of the time line.
  Step powerItemWindows;
  // Boss bullet sets moved then drawn; then family bullet sets.
  Step bossSets = nullptr;
  Step familySets;
  // The side panels drawn after the status line.
  bool drawsSidePanels = false;
  BombFire bombFire = BombFire::WhileBombActive;
  // Lock-on and missile movers (and missile launches) after the player's
  // shots.
  Step movers = nullptr;
  // In a replay: the ship's own fire and the lock-on launchers.
  Step replayStep = nullptr;
  int continueBombs;
};

// One frame of a stage.
void Stage_RunFrame(const StageDef& stage);

// The attack cycle of the present Difficulty.
int AttackCycle_Now(const AttackCycle& cycle);
