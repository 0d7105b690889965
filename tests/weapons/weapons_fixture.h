// The field as the per-stage resets leave it, every target parked, with a
// fixed frame length and the scoring mode on, for the bomb, the lock-on
// lasers and the homing missiles.
#pragma once
#include <gtest/gtest.h>

#include "engine/qz_system.h"
#include "game/game_state.h"
#include "game/resets.h"
#include "player/player_state.h"
#include "support/game_fixture.h"

namespace weapons {
constexpr float kFrameDelta = 1.0f / 60;
}  // namespace weapons

class WeaponsTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    Game_ResetForNewGame();
    ModeFlagA = 1;
    ModeFlagB = 0;
    Score = 0;
    HiScore = 0;
    ShipType = 1;
    FrameDelta = weapons::kFrameDelta;
  }
};
