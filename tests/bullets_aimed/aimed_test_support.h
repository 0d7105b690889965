// A fixture for the aimed kinds: families parked, every aimed set cleared,
// the ship alive at a known place, no bomb and a still clock; and the back
// buffer read back for the drawing tests.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <numbers>

#include "enemies/bullets/aimed_line_sets.h"
#include "enemies/bullets/aimed_shot_sets.h"
#include "enemies/families/families.h"
#include "engine/qz_draw.h"
#include "engine/qz_random.h"
#include "engine/qz_rotate.h"
#include "engine/qz_system.h"
#include "game/game_state.h"
#include "game/screen_layout.h"
#include "game/sprite_assets.h"
#include "player/player_state.h"

namespace aimedtest {

constexpr float kPi = std::numbers::pi_v<float>;

inline void ClearAimedSets() {
#define ZV_AIMED_SHOT(set, ...) \
  for (AimedShotRecord& r : set) r = AimedShotRecord{};
#include "enemies/bullets/aimed_shot_list.h"
#undef ZV_AIMED_SHOT
#define ZV_AIMED_LINE(set, ...) \
  for (AimedShotRecord& r : set) r = AimedShotRecord{};
#include "enemies/bullets/aimed_line_list.h"
#undef ZV_AIMED_LINE
}

class AimedSets : public ::testing::Test {
 protected:
  void SetUp() override {
    Families_ParkAll();
    ClearAimedSets();
    qzRandom::Seed(5);
    PlayerAlive = 1;
    PlayerX = 300;
    PlayerY = 400;
    BombActive = 0;
    FrameDelta = 0;
    ModeFlagA = 1;
    ModeFlagB = 0;
  }
  void TearDown() override {
    PlayerAlive = 1;
    BombActive = 0;
    FrameDelta = 0;
  }
};

inline uint16_t PixelOf(plat::Surface* s, int x, int y) {
  plat::LockedSurface lock;
  EXPECT_EQ(plat::LockSurface(s, &lock), plat::DisplayResult::Ok);
  uint16_t v = lock.pixels[static_cast<size_t>(y) * (lock.pitch / 2) + x];
  plat::UnlockSurface(s);
  return v;
}

}  // namespace aimedtest
