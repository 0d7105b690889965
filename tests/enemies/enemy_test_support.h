// Helpers for the enemy tests: every family and every StraightShot set as a
// list to walk, records filled with values no rule writes, and the back
// buffer read back for the drawing tests.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "enemies/bullets/straight_shot_sets.h"
#include "enemies/families/families.h"
#include "enemies/families/family_template.h"
#include "engine/qz_draw.h"
#include "engine/qz_random.h"
#include "engine/qz_system.h"
#include "game/game_state.h"
#include "game/screen_layout.h"
#include "game/sprite_assets.h"
#include "player/player_state.h"
#include "support/picture_checks.h"

namespace enemytest {

// A family as the stages and weapons reach it: its row and its named Hit.
struct NamedFamily {
  const FamilyDef* row;
  void (*hit)(int slot);
};

inline std::vector<NamedFamily> AllNamedFamilies() {
  return {
#define ZV_FAMILY_FILL(name, slots) {&name##Family, [](int slot) { name##_Hit(slot); }},
#define ZV_FAMILY_TICK(name, slots) {&name##Family, [](int slot) { name##_Hit(slot); }},
#define ZV_FAMILY_SINGLE(name) {&name##Family, [](int) { name##_Hit(); }},
#include "enemies/families/family_list.h"
#undef ZV_FAMILY_FILL
#undef ZV_FAMILY_TICK
#undef ZV_FAMILY_SINGLE
  };
}

struct NamedShotSet {
  const char* name;
  const StraightShotSet* row;
};

inline std::vector<NamedShotSet> AllStraightShotSets() {
  return {
#define ZV_STRAIGHT_SHOT(set, ...) {#set, &set##Set},
#include "enemies/bullets/straight_shot_list.h"
#undef ZV_STRAIGHT_SHOT
  };
}

// A record whose every field holds a value that no rule writes.
inline EnemyRecord Scrambled(int seed) {
  EnemyRecord r;
  r.explodeCycle = 11 + seed;
  r.explodeFrame = 12 + seed;
  r.animFrame = 13 + seed;
  r.angle = 14 + seed;
  r.spawnCounter = 15 + seed;
  r.fireCounterA = 16 + seed;
  r.fireCounterB = 17 + seed;
  r.phaseCounter = 18 + seed;
  r.hitCount = 19 + seed;
  r.pathTimer = 20.5f + seed;
  r.x = 21.5f + seed;
  r.y = 22.5f + seed;
  r.vx = 23.5f + seed;
  r.vy = 24.5f + seed;
  r.noHit = 25 + seed;
  r.active = 26 + seed;
  r.dying = 27 + seed;
  return r;
}

inline void ScrambleFamilies() {
  for (const FamilyDef* f : CommonFamilies)
    for (int i = 0; i < f->capacity; ++i) f->table[i] = Scrambled(i);
}

inline void ClearFamilies() {
  for (const FamilyDef* f : CommonFamilies)
    for (int i = 0; i < f->capacity; ++i) f->table[i] = EnemyRecord{};
}

inline void ClearShotSets() {
  for (const auto& s : AllStraightShotSets())
    for (int i = 0; i < s.row->count; ++i) s.row->records[i] = ShotRecord{};
}

// Calls the draw's explosion step on every slot that is exploding, as a
// family's Draw does before its body.
// Runs the slot's explosion, one draw at a time, for as long as it lasts;
// answers how many draws that took.
inline int ExplodeToEnd(const FamilyDef& f, int slot, int limit = 100) {
  int draws = 0;
  while (Family_IsExploding(f, slot) && draws < limit) {
    Family_ExplodeStep(f, slot);
    ++draws;
  }
  return draws;
}

inline void ExplodeStepAll(const FamilyDef& f) {
  for (int i = 0; i < f.capacity; ++i)
    if (Family_IsExploding(f, i)) Family_ExplodeStep(f, i);
}

}  // namespace enemytest
