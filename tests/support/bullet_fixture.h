// The fixtures of the bullet-kind tests, for every suite that tests a kind:
// a new game as the real resets leave it, with the ship alive at a fixed
// place and no time passing, so that a set moves only when a test calls it;
// and a started game whose back buffer the drawing tests read back.
#pragma once
#include <gtest/gtest.h>

#include "engine/qz_draw.h"
#include "engine/qz_system.h"
#include "game/game_state.h"
#include "game/resets.h"
#include "game/screen_layout.h"
#include "player/player_state.h"
#include "support/game_fixture.h"
#include "support/picture_checks.h"

class BulletKindTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Game_ResetForNewGame();
    ModeFlagA = 1;
    ModeFlagB = 0;
    PlayerX = 300;
    PlayerY = 400;
    FrameDelta = 0;
  }
  void TearDown() override {
    PlayerAlive = 1;
    BombActive = 0;
    FrameDelta = 0;
  }
};

class BulletDrawTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    Game_ResetForNewGame();
    qzDraw::SetClip(ScreenLayout.fieldLeft, 0, ScreenLayout.fieldRight, ScreenLayout.screenHeight);
    qzDraw::Clear();
  }

  // Counts the pixels of the w x h cell of `object` at (left, 0) that do not
  // show, added to black, at (x, y) of the back buffer; `lit` counts the
  // cell's pixels that are not 0, so that an empty cell cannot pass.
  static int AddedCellMismatches(int x, int y, int object, int left, int w, int h, int* lit) {
    plat::Surface* picture = SpriteObjectTable[object].surface;
    int wrong = 0;
    for (int v = 0; v < h; ++v)
      for (int u = 0; u < w; ++u) {
        uint16_t s = PixelAt(picture, left + u, v);
        *lit += s != 0;
        wrong += (PixelAt(BackBuffer, x + u, y + v) & kFiveBitChannels) != (s & kFiveBitChannels);
      }
    return wrong;
  }

  // Whether any pixel of the w x h rectangle at (x, y) is not black.
  static bool AnyLit(int x, int y, int w, int h) { return LitPixels(BackBuffer, x, y, x + w, y + h) > 0; }
};
