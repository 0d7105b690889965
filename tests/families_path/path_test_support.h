// A fixture for the path families and the spinners: every family parked
// with its lock marks, their bullet sets cleared, the ship alive and a still
// clock; and the families as a table to walk.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "bullets_aimed/aimed_test_support.h"
#include "game/resets.h"
#include "enemies/families/families.h"
#include "enemies/families/path_families.h"
#include "engine/qz_random.h"
#include "engine/qz_system.h"
#include "game/game_state.h"
#include "game/screen_layout.h"
#include "player/player_state.h"
#include "support/record_checks.h"

namespace pathtest {

struct PathFamily {
  const char* name;
  const FamilyDef* row;
  void (*spawnTick)();
  void (*move)();
  void (*draw)();
};

inline std::vector<PathFamily> AllPathFamilies() {
  return {
#define ZV_PATH_ROW(name) {#name, &name##Family, name##_SpawnTick, name##_Move, name##_Draw},
      ZV_PATH_FAMILY_NAMES(ZV_PATH_ROW)
#undef ZV_PATH_ROW
  };
}

// A new game as the resets leave it, the ship at a known place, the random
// sequence at a known place, no time passing, the mode flags of play.
inline void ResetPathWorld() {
  Game_ResetForNewGame();
  qzRandom::Seed(4);
  PlayerX = 300;
  PlayerY = 450;
  FrameDelta = 0;
  ModeFlagA = 1;
  ModeFlagB = 0;
  AdditiveEffects = 1;
}

class PathFamilies : public ::testing::Test {
 protected:
  void SetUp() override { ResetPathWorld(); }
  void TearDown() override {
    FrameDelta = 0;
    ModeFlagA = 1;
    ModeFlagB = 0;
    AdditiveEffects = 1;
  }
  // Puts the slot on its path at the given time and place, flying.
  static void Fly(EnemyRecord& r, float timer, float x, float y) {
    r.active = 1;
    r.dying = 0;
    r.pathTimer = timer;
    r.x = x;
    r.y = y;
  }
};

}  // namespace pathtest
