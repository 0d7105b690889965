// What the player's shots can hit: one row per target or group of targets
// that share every value, in the order a shot tests them, with each weapon's
// box, cut-off, points and boss damage.
#pragma once

#include <array>

#include "enemies/families/enemy_record.h"
#include "stages/common/boss_list.h"

// The weapons that test the targets. The first three are the columns of a
// row; the bomb's fragments take the main shot's column with the row's own
// boss damage.
enum class ShotKind { Sub, Main, Volley, Bomb };
constexpr int ShotKindCount = 3;

// How a hit's points reach the score.
enum class Award {
  ScoreAdd,  // through Score_Add, which scores only in the scoring modes
  Direct,    // straight onto Score in every mode, then the cap
};

// One weapon's column of a row. A point (px, py) hits a record whose
// truncated corner is (ex, ey) when ex + left <= px <= ex + right and the
// row's y range holds py.
struct WeaponColumn {
  int left, right;
  float cutOff;  // a record whose float y is below this is not tested
  int points;
  Award award;
  float bossDamage;  // hit points a boss loses per hit, times FrameDelta
};

// The records of one target: a family table, a single enemy or a boss. The
// hit operation only marks the record; the pass scores and damages.
struct TargetGroup {
  EnemyRecord* records;  // a family table or a single enemy
  int count;
  void (*hitSlot)(int slot);  // a family's Hit
  void (*hitSingle)();        // a single enemy's Hit
  const BossDef* boss;  // marked through Boss_SetHit
};

constexpr int MaxGroupsPerRow = 6;

struct TargetRow {
  const char* name;
  TargetGroup groups[MaxGroupsPerRow];  // the used ones first
  int top, bottom;                      // y range from the truncated corner
  WeaponColumn column[ShotKindCount];
  // 0: every contact is a hit. n: contacts are counted in the record's
  // hitCount and only the nth and later ones hit and score.
  int contactsToBreak;
  // Hit points a boss loses per fragment hit, times FrameDelta.
  float bombDamage = 0;
};

// The rows of the common families, then one row per boss of the boss list.
constexpr int FamilyTargetRowCount = 19;
constexpr int TargetRowCount = FamilyTargetRowCount + BossCount;
extern const std::array<TargetRow, TargetRowCount> TargetRows;

// The column a weapon of `kind` tests this row with.
WeaponColumn TargetRow_Column(const TargetRow& row, ShotKind kind);
