// A started game with the second stage's resets run: the boss at a place on
// the field, every set parked, the ship alive, no bomb and no time passing.
#pragma once

#include "game/resets.h"
#include "player/player_state.h"
#include "stages/scene3/sc3_boss.h"
#include "support/game_fixture.h"

class Sc3SetsTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    Game_ResetStages();
    PlaceBoss(150, 0);
    PlayerAlive = 1;
    BombActive = 0;
    FrameDelta = 0;
  }
  void TearDown() override {
    FrameDelta = 0;
    BombActive = 0;
    GameFixture::TearDown();
  }

  static void PlaceBoss(float x, float y) {
    Sc3BossState.x = x;
    Sc3BossState.y = y;
  }
};
