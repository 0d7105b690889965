// Where a set's bullets leave from, whatever fires them: the slots of a
// family's table, or a boss, which fires as its one slot. A set reads the
// owner's top-left corner and advances the owner's counter of its schedule:
// a field of the family's records, or one of the boss's emitter counters.
#pragma once

#include "enemies/families/enemy_record.h"
#include "stages/common/boss_state.h"

struct BulletOwner {
  EnemyRecord* slots = nullptr;  // a family's table
  BossState* boss = nullptr;     // or a boss
  int EnemyRecord::*slotCounter = nullptr;
  int emitter = 0;  // the boss's counter: emitterCounters[emitter]

  float X(int slot = 0) const { return slots ? slots[slot].x : boss->x; }
  float Y(int slot = 0) const { return slots ? slots[slot].y : boss->y; }
  int& Counter(int slot = 0) const { return slots ? slots[slot].*slotCounter : boss->emitterCounters[emitter]; }
};

// A family's table; `counter` is the records' field that a scheduled set
// advances (none for a set that keeps its counters in its own records).
constexpr BulletOwner FamilyOwner(EnemyRecord* slots, int EnemyRecord::*counter = nullptr) {
  return {.slots = slots, .slotCounter = counter};
}

// A boss; `emitter` picks the emitter counter that a scheduled set advances.
constexpr BulletOwner BossOwner(BossState& boss, int emitter = 0) { return {.boss = &boss, .emitter = emitter}; }
