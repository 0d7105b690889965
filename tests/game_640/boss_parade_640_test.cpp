// The parade's pictures that are never loaded come from sprite object 0, the
// screen-sized work picture: at 640x480 too they must read inside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/boss_parade.h"
#include "game/resets.h"
#include "support/game_fixture.h"
#include "support/picture_checks.h"

namespace hl = plat::headless;

namespace {

class BossParade640 : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    Game_ResetForNewGame();
  }
};

TEST_F(BossParade640, NeverLoadedPicturesDrawWhollyFromObjectZero) {
  plat::Surface* zero = SpriteObjectTable[0].surface;
  ASSERT_EQ(plat::SurfaceWidth(zero), 640);
  ASSERT_EQ(plat::SurfaceHeight(zero), 480);
  struct Case {
    int entry;
    float x;  // its start x
    int width, height;
  } cases[] = {{1, 100, 440, 380}, {7, 80, 480, 380}};
  for (const Case& c : cases) {
    SCOPED_TRACE("entry " + std::to_string(c.entry));
    // Light object 0 so that a copy from it shows; a source rectangle that
    // left it would copy nothing at all.
    ASSERT_EQ(plat::ColorFill(zero, {0, 0, 640, 480}, 0xFFFF), plat::DisplayResult::Ok);
    BossParade_Park();
    ParadeEntries[c.entry] = {.counter = 0, .x = c.x, .y = 50, .speed = 0, .active = 1};
    qzDraw::Clear();
    BossParade_Draw();
    const int left = std::max(static_cast<int>(c.x), ClipRect.left);
    const int right = std::min(static_cast<int>(c.x) + c.width, ClipRect.right);
    const int area = (right - left) * c.height;
    EXPECT_EQ(LitPixels(BackBuffer, left, 50, right, 50 + c.height), area);
    EXPECT_EQ(LitPixels(BackBuffer, ClipRect.left, 0, ClipRect.right, 50), 0) << "nothing above the entry";
  }
  EXPECT_TRUE(hl::Boxes().empty());
}

// The same x and the same exit at y 480 as in the larger layout.
TEST_F(BossParade640, KeepsItsPlacesAndItsExit) {
  FrameDelta = 0.02f;
  for (int frame = 0; frame < 10; ++frame) {
    BossParade_Schedule();
    BossParade_Move();
  }
  ASSERT_EQ(ParadeEntries[0].active, 1);
  EXPECT_EQ(ParadeEntries[0].x, 100.0f);
  EXPECT_EQ(ParadeEntries[0].y, -360.0f);
  FrameDelta = 0.5f;  // 89 pixels a move
  ParadeEntries[0].y = 391.0f;
  BossParade_Move();
  EXPECT_EQ(ParadeEntries[0].active, 1) << "at 480 exactly";
  BossParade_Move();
  EXPECT_EQ(ParadeEntries[0].active, 0);
  EXPECT_EQ(ParadeEntries[0].y, 2550.0f);
}

}  // namespace
