// Helpers for the single-enemy tests: every family and set of this group
// cleared to a known state, the ship out of the way, and the back buffer
// read back for the drawing tests.
#pragma once
#include <gtest/gtest.h>

#include "enemies/bullets/curling_whip_sets.h"
#include "enemies/enemy_test_support.h"
#include "enemies/bullets/formation_drop_sets.h"
#include "enemies/families/families.h"
#include "enemies/families/single_enemy_behaviour.h"
#include "engine/qz_draw.h"
#include "engine/qz_random.h"
#include "engine/qz_system.h"
#include "game/game_state.h"
#include "game/resets.h"
#include "game/screen_layout.h"
#include "game/sprite_assets.h"
#include "support/game_fixture.h"
#include "player/player_state.h"
#include "support/record_checks.h"

namespace singletest {

struct DropSetRef {
  const char* name;
  const FormationDropSet* set;
};
inline const DropSetRef kDropSets[] = {
#define ZV_FORMATION_DROP(set, owner, n, ...) {#set, &set##Set},
#include "enemies/bullets/formation_drop_list.h"
#undef ZV_FORMATION_DROP
};

struct WhipSetRef {
  const char* name;
  const CurlingWhipSet* set;
};
inline const WhipSetRef kWhipSets[] = {
#define ZV_CURLING_WHIP(set, ...) {#set, &set##Set},
#include "enemies/bullets/curling_whip_list.h"
#undef ZV_CURLING_WHIP
};

// A new game as the resets leave it, the ship far from the field, no time
// passing, the mode flags of play, the random sequence at a known place.
inline void ResetWorld() {
  Game_ResetForNewGame();
  PlayerX = 5000;
  PlayerY = 5000;
  FrameDelta = 0;
  ModeFlagA = 1;
  ModeFlagB = 0;
  qzRandom::Seed(7);
}


// How many of the picture rectangle's lit pixels show unchanged at (x, y)
// of the back buffer, and how many lit pixels the rectangle has.
struct Match {
  int lit = 0, same = 0;
};
inline Match CompareWithPicture(int object, int left, int top, int w, int h, int x, int y, uint16_t mask = 0xFFFF) {
  plat::Surface* picture = SpriteObjectTable[object].surface;
  Match m;
  for (int v = 0; v < h; ++v)
    for (int u = 0; u < w; ++u) {
      uint16_t s = PixelAt(picture, left + u, top + v);
      if (s == 0) continue;
      ++m.lit;
      m.same += (PixelAt(BackBuffer, x + u, y + v) & mask) == (s & mask);
    }
  return m;
}

// Every test starts and ends with the world of ResetWorld.
class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetWorld(); }
  void TearDown() override { ResetWorld(); }
};

// A started game with its pictures loaded, drawing into the playing field.
class WorldDrawTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    ResetWorld();
    AdditiveEffects = 1;
    qzDraw::SetClip(ScreenLayout.fieldLeft, 0, ScreenLayout.fieldRight, ScreenLayout.screenHeight);
  }
  void TearDown() override {
    ResetWorld();
    GameFixture::TearDown();
  }
};

}  // namespace singletest
