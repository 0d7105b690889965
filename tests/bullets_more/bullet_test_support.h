// Fixtures for the bullet-kind tests: the families parked, the ship alive at
// a fixed place, no bomb and no time passing; and a started game whose back
// buffer is read back for the drawing tests.
#pragma once

#include "../enemies/enemy_test_support.h"
#include "support/game_fixture.h"

namespace enemytest {

class BulletKindTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearFamilies();
    Families_ParkAll();
    PlayerAlive = 1;
    PlayerX = 300;
    PlayerY = 400;
    BombActive = 0;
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
        uint16_t s = PixelOf(picture, left + u, v);
        *lit += s != 0;
        wrong += (PixelOf(BackBuffer, x + u, y + v) & kFiveBitChannels) != (s & kFiveBitChannels);
      }
    return wrong;
  }

  // Whether any pixel of the w x h rectangle at (x, y) is not black.
  static bool AnyLit(int x, int y, int w, int h) {
    for (int v = 0; v < h; ++v)
      for (int u = 0; u < w; ++u)
        if (PixelOf(BackBuffer, x + u, y + v) != 0) return true;
    return false;
  }
};

}  // namespace enemytest
