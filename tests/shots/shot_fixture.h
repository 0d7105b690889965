// A started game with the ship in the field and both shot tables at rest,
// and a copy of the back buffer to compare pictures with.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/qz_draw.h"
#include "game/game_state.h"
#include "game/resets.h"
#include "player/player_fire.h"
#include "player/player_state.h"
#include "player/shot_tables.h"
#include "player/shot_volley_table.h"
#include "platform/display.h"
#include "support/game_fixture.h"

class ShotTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    Game_ResetForNewGame();
    Difficulty = 1;
    ShipType = 1;
    PlayerX = 370.0f;
    PlayerY = 520.0f;
    SubShotFired = 0;  // the resets leave it as it was
  }

  static std::vector<uint16_t> BackBufferPixels() {
    plat::LockedSurface lock;
    EXPECT_EQ(plat::LockSurface(BackBuffer, &lock), plat::DisplayResult::Ok);
    std::vector<uint16_t> out;
    for (int y = 0; y < lock.height; ++y)
      for (int x = 0; x < lock.width; ++x) out.push_back(lock.pixels[static_cast<size_t>(y) * (lock.pitch / 2) + x]);
    plat::UnlockSurface(BackBuffer);
    return out;
  }

  static int LitPixels(const std::vector<uint16_t>& picture) {
    int lit = 0;
    for (uint16_t p : picture) lit += p != 0;
    return lit;
  }
};
