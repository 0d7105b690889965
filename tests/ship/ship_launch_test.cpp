// The ship-launch picture sequence of each ship type: where the picture is
// drawn, how it rises, when it puts the ship at its place and when it ends.
#include <gtest/gtest.h>

#include <cmath>

#include "game/resets.h"
#include "game/sprite_assets.h"
#include "platform/headless_audio.h"
#include "player/player_state.h"
#include "player/ship_death.h"
#include "player/ship_launch.h"
#include "support/game_fixture.h"
#include "support/picture_checks.h"

namespace {

class ShipLaunch : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    Game_ResetNew();
    FrameDelta = 0.02f;
  }
  // Sprite object 0 stands in for both launch pictures: light it so that
  // its copies show.
  static void LightObjectZero() {
    plat::Surface* s = SpriteObjectTable[0].surface;
    ASSERT_EQ(plat::ColorFill(s, {0, 0, plat::SurfaceWidth(s), plat::SurfaceHeight(s)}, 0xFFFF),
              plat::DisplayResult::Ok);
  }
};

// 50 frames a second: 3.2 pixels a frame from the 11th frame, 11.2 from the
// 180th.
TEST_F(ShipLaunch, RisesHoldsAndEndsFrameByFrame) {
  struct Step {
    int frame;
    float y;
    bool shipPlaced;
    bool done;
  };
  const Step steps[] = {
      {1, 480.0f, false, false},   {10, 480.0f, false, false},  {11, 476.8f, false, false},
      {144, 51.2f, false, false},  {145, 48.0f, true, false},   {179, -60.8f, true, false},
      {180, -72.0f, true, false},  {207, -374.4f, true, false}, {208, -500.0f, true, true},
      {260, -500.0f, true, true},
  };
  struct Type {
    int shipType;
    float x;
  };
  for (const Type type : {Type{1, 100.0f}, Type{2, 80.0f}}) {
    ShipLaunches_Park();
    ShipType = type.shipType;
    PlayerX = 370.0f;
    PlayerY = 520.0f;
    int frame = 0;
    for (const Step& step : steps) {
      SCOPED_TRACE(::testing::Message() << "type " << type.shipType << " frame " << step.frame);
      while (frame < step.frame) {
        ShipLaunch_Draw();
        ++frame;
      }
      const ShipLaunchSequence& s = ShipLaunches[type.shipType - 1];
      EXPECT_NEAR(s.y, step.y, 1e-3);
      EXPECT_EQ(s.x, step.done ? -500.0f : type.x);
      EXPECT_EQ(s.done, step.done ? 1 : 0);
      EXPECT_EQ(s.counter, step.done ? 0 : step.frame);
      EXPECT_EQ(PlayerX, step.shipPlaced ? 290.0f : 370.0f);
      EXPECT_EQ(PlayerY, step.shipPlaced ? 210.0f : 520.0f);
    }
    const ShipLaunchSequence& other = ShipLaunches[2 - type.shipType];
    EXPECT_EQ(other.counter, 0) << "only the current type's sequence runs";
    EXPECT_EQ(other.y, 2550.0f);
  }
}

TEST_F(ShipLaunch, ShipTypesWithoutASequenceDrawNothing) {
  LightObjectZero();
  for (int type : {0, 3, -1}) {
    ShipType = type;
    qzDraw::Clear();
    for (int i = 0; i < 3; ++i) ShipLaunch_Draw();
    EXPECT_EQ(LitPixels(SnapshotBackBuffer(), 0, 0, ScreenWidth, ScreenHeight), 0) << type;
    for (const ShipLaunchSequence& s : ShipLaunches) EXPECT_EQ(s.counter, 0) << type;
  }
}

// The first frame draws at the parked place, off the screen; the second at
// the bottom of the field, clipped to it: type 1's picture is 440 wide from
// x 100, type 2's 480 wide from x 80.
TEST_F(ShipLaunch, DrawsTheTypesPictureClippedToTheField) {
  LightObjectZero();
  struct Case {
    int shipType;
    int pictureRight;
  } cases[] = {{1, 540}, {2, 560}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shipType);
    ShipLaunches_Park();
    ShipType = c.shipType;
    qzDraw::Clear();
    ShipLaunch_Draw();
    EXPECT_EQ(LitPixels(SnapshotBackBuffer(), 0, 0, ScreenWidth, ScreenHeight), 0);
    ShipLaunch_Draw();
    const PixelGrid screen = SnapshotBackBuffer();
    const int left = ClipRect.left, bottom = ClipRect.bottom;
    EXPECT_EQ(LitPixels(screen, left, 480, c.pictureRight, bottom), (c.pictureRight - left) * (bottom - 480));
    EXPECT_EQ(LitPixels(screen, c.pictureRight, 0, ScreenWidth, ScreenHeight), 0);
    EXPECT_EQ(LitPixels(screen, 0, 0, ScreenWidth, 480), 0);
  }
}

TEST_F(ShipLaunch, BomSoundPlaysTheExplosionFromItsStart) {
  ASSERT_GE(BomSound, 0);
  const plat::SoundBuffer voice = SoundObjectTable[BomSound].mixes[0].buffer;
  plat::headless::VoiceState state;
  ASSERT_TRUE(plat::headless::GetVoiceState(voice, state));
  EXPECT_FALSE(state.playing);
  BomSound_Play(12, -34);
  ASSERT_TRUE(plat::headless::GetVoiceState(voice, state));
  EXPECT_TRUE(state.playing);
  EXPECT_EQ(state.position, 0u);
}

}  // namespace
