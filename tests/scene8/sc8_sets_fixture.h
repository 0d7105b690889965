// The final boss's bullet sets on their own: every set parked, every
// counter 0, the boss at (100, 0), no time passing and no bomb.
#pragma once

#include "game/resets.h"
#include "player/player_state.h"
#include "stages/scene8/sc8_boss.h"
#include "stages/scene8/sc8_boss_sets.h"
#include "support/game_fixture.h"

class Sc8SetsTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    ResetWithBossAt100();
  }

  static void ResetWithBossAt100() {
    Game_ResetStages();
    Sc8BossState.x = 100;
    Sc8BossState.y = 0;
    FrameDelta = 0;
    BombActive = 0;
  }
  void TearDown() override {
    FrameDelta = 0;
    GameFixture::TearDown();
  }
};
