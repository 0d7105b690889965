// The ship's picture: the column of its tilt at its position, in keyboard
// and in mouse mode, and in every state of its life.
#include <gtest/gtest.h>

#include "support/picture_checks.h"
#include "support/play_fixture.h"

namespace {

class ShipDrawing : public PlayFixture {
 protected:
  static AreaMatch ShipColumnAt(int x, int y, int tilt) {
    return MatchArea(SnapshotPresented(), x, y, ShipSprite, 60 * tilt, 0, 60 * tilt + 60, 70, ClipRect);
  }
};

TEST_F(ShipDrawing, EachTiltShowsItsColumnAtTheTruncatedPosition) {
  for (int t = 0; t < 6; ++t) ASSERT_TRUE(CellsDiffer(ShipSprite, 60 * t, 0, 60 * t + 60, 0, 60, 70)) << t;
  for (int tilt = 0; tilt <= 6; ++tilt) {
    PlayerTilt = tilt;
    PlayerX = 300.9f + tilt;
    PlayerY = 250.6f;
    Frame();
    const AreaMatch m = ShipColumnAt(300 + tilt, 250, tilt);
    ASSERT_GT(m.compared, 0);
    EXPECT_EQ(m.mismatches, 0) << "tilt " << tilt;
    EXPECT_EQ(m.keyedNotBlack, 0) << "tilt " << tilt;
  }
}

TEST_F(ShipDrawing, TheShipStaysVisibleWhileExplodingAndRespawning) {
  // Fragments that draw nothing, so that the ship's own picture can be told.
  SpriteAssets::GFBAK1 = qzDraw::CreateObject(480, 120, 1);
  ASSERT_NE(SpriteAssets::GFBAK1, 0);
  qzDraw::ClearObject(SpriteAssets::GFBAK1);
  HitShip();
  for (int frame = 1; frame <= 60; ++frame) {
    PlayerX = 200.0f + 4 * frame;
    Frame();
    const AreaMatch m = ShipColumnAt(200 + 4 * frame, static_cast<int>(PlayerY), PlayerTilt);
    ASSERT_GT(m.compared, 0);
    EXPECT_EQ(m.mismatches, 0) << "frame " << frame;
  }
  EXPECT_EQ(PlayerRespawn, 1);
}

// In mouse mode the ship is drawn where the last movement step left it and
// then takes the cursor's place, 30 pixels up and left of it.
TEST_F(ShipDrawing, MouseModeDrawsThenFollowsTheCursor) {
  KeyboardMode = 0;
  MouseMode = 1;
  PlayerX = 250.0f;
  PlayerY = 300.0f;
  Game_WindowProc({plat::Msg::MouseMove, 400, 330});
  Frame();
  EXPECT_EQ(ShipColumnAt(250, 300, PlayerTiltLevel).mismatches, 0);
  EXPECT_EQ(PlayerX, 370.0f);
  EXPECT_EQ(PlayerY, 300.0f);
  Frame();
  EXPECT_EQ(ShipColumnAt(370, 300, PlayerTiltLevel).mismatches, 0);
}

TEST_F(ShipDrawing, WithNeitherControlModeNoShipIsDrawn) {
  KeyboardMode = 0;
  MouseMode = 0;
  Frame();
  const PixelGrid shown = SnapshotPresented();
  EXPECT_EQ(LitPixels(shown, static_cast<int>(PlayerX), static_cast<int>(PlayerY),
                      static_cast<int>(PlayerX) + 60, static_cast<int>(PlayerY) + 70),
            0);
}

}  // namespace
