// The road every stage frame follows: the same steps in the same order, with
// each stage's constants and its own lists of families, bullet sets and
// windows. A stage is a row of this table plus the functions it names.
#pragma once
#include "stages/common/boss_template.h"

struct StageDef {
  float clockRate;    // StageClock units per second
  const char* music;  // looped from the first unpaused frame; null: none
  // Background layers and star field, as BackgroundOff selects.
  void (*background)();
  const BossDef* boss;
  float bossWindowLow, bossWindowHigh;  // both excluded
  float attackThreshold;                // the attack counter runs while 0 < hp < this
  int attackCycle;
  float timeOut;  // the fight ends at this StageClock
  // The boss's attack windows, called with the new attack counter.
  void (*attackWindows)(int counter);
  // Each family moved then drawn, in the stage's order.
  void (*families)();
  // Spawn and fire windows of the time line.
  void (*timeLine)();
  // Power-item windows of the time line.
  void (*powerItemWindows)();
  // Boss bullet sets moved then drawn; then family bullet sets.
  void (*bossSets)();
  void (*familySets)();
  // Lock-on and missile movers after the player's shots.
  void (*movers)();
  // The replay's automatic fire and launchers.
  void (*replayStep)();
  int continueBombs;
};

// One frame of a stage. The first-frame clear of the pause state belongs to
// the first stage only; the others get it from the stage reset.
void Stage_RunFrame(const StageDef& stage, bool clearPauseOnFirstFrame);
