// Fixtures for the third stage's tests: the boss's state and every set at
// their stage start, the boss standing on the field, the ship alive at a
// fixed place, no bomb and no time passing unless a test sets it.
#pragma once
#include <gtest/gtest.h>

#include "engine/qz_system.h"
#include "game/game_state.h"
#include "player/player_state.h"
#include "stages/scene5/sc5_boss.h"

namespace scene5test {

class Sc5SetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Boss_ResetState(Sc5Boss);
    Sc5BossState.x = 180;
    Sc5BossState.y = 0;
    PlayerAlive = 1;
    PlayerX = 380;
    PlayerY = 500;
    BombActive = 0;
    ModeFlagA = 1;
    ModeFlagB = 0;
    FrameDelta = 0;
  }
  void TearDown() override {
    Boss_ResetState(Sc5Boss);
    PlayerAlive = 1;
    BombActive = 0;
    FrameDelta = 0;
  }
};

}  // namespace scene5test
