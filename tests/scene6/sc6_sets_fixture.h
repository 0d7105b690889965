// The fourth boss's bullet sets on their own: a started game with every set
// parked, the boss at (100, 0) and no time passing.
#pragma once

#include "game/game_state.h"
#include "game/resets.h"
#include "stages/scene6/sc6_boss.h"
#include "support/game_fixture.h"

class Sc6SetsTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    Game_ResetStages();
    Sc6BossState.x = 100;
    Sc6BossState.y = 0;
    FrameDelta = 0;
  }
};
