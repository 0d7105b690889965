// The power item's life: started at a random column and speed, falling,
// parked past the bottom, drawn until caught, and applied by the next draw
// step with the bombs its count gives.
#include <algorithm>
#include <vector>

#include "engine/qz_blend.h"
#include "engine/qz_random.h"
#include "game/sprite_assets.h"
#include "player/player_state.h"
#include "player/power_item.h"
#include "player/shot_update.h"
#include "collision_fixture.h"
#include "support/picture_checks.h"

namespace {

// The field at rest with the pictures loaded.
class PowerItemTest : public CollisionTest {
 protected:
  void SetUp() override {
    CollisionTest::SetUp();
    Start();
    PowerItemCount = 0;
    SideShots = 0;
    BombStock = 5;
    FrameDelta = 0.02f;
  }
};

TEST_F(PowerItemTest, SpawnDrawsTheColumnThenTheSpeed) {
  qzRandom::Seed(4321);
  const int column = qzRandom::Next(), speed = qzRandom::Next(), after = qzRandom::Next();
  qzRandom::Seed(4321);
  PowerItemCount = 2;
  PowerItem.collected = 1;
  PowerItem_Spawn();
  EXPECT_FLOAT_EQ(PowerItem.x, static_cast<float>(210 + column % 320));
  EXPECT_FLOAT_EQ(PowerItem.y, -60.0f);
  EXPECT_FLOAT_EQ(PowerItem.fallSpeed, static_cast<float>(100 + speed % 130));
  EXPECT_EQ(PowerItem.active, 1);
  EXPECT_EQ(PowerItem.collected, 0);
  EXPECT_EQ(PowerItemCount, 3);

  // While one falls, the windows' further calls start nothing and draw
  // nothing.
  PowerItem.y = 100.0f;
  PowerItem_Spawn();
  EXPECT_FLOAT_EQ(PowerItem.y, 100.0f);
  EXPECT_EQ(PowerItemCount, 3);
  EXPECT_EQ(qzRandom::Next(), after);
}

TEST_F(PowerItemTest, SpawnStaysInItsColumnsAndSpeeds) {
  qzRandom::Seed(99);
  float minX = 1e9f, maxX = -1e9f, minSpeed = 1e9f, maxSpeed = -1e9f;
  for (int i = 0; i < 5000; ++i) {
    PowerItem_Park();
    PowerItem_Spawn();
    minX = std::min(minX, PowerItem.x);
    maxX = std::max(maxX, PowerItem.x);
    minSpeed = std::min(minSpeed, PowerItem.fallSpeed);
    maxSpeed = std::max(maxSpeed, PowerItem.fallSpeed);
  }
  EXPECT_FLOAT_EQ(minX, 210.0f);
  EXPECT_FLOAT_EQ(maxX, 529.0f);
  EXPECT_FLOAT_EQ(minSpeed, 100.0f);
  EXPECT_FLOAT_EQ(maxSpeed, 229.0f);
}

TEST_F(PowerItemTest, FallsAndIsParkedOncePastTheBottom) {
  FrameDelta = 1.0f / 16;
  PowerItem = PowerItemRecord{300.0f, 592.0f, 128.0f, 1, 0};
  PowerItem_Fall();
  EXPECT_FLOAT_EQ(PowerItem.y, 600.0f) << "exactly on the bottom it stays";
  EXPECT_EQ(PowerItem.active, 1);

  PowerItem = PowerItemRecord{300.0f, 592.5f, 128.0f, 1, 0};
  PowerItem_Fall();
  EXPECT_EQ(PowerItem.active, 0);
  EXPECT_FLOAT_EQ(PowerItem.x, -500.0f);
  EXPECT_FLOAT_EQ(PowerItem.y, 2550.0f);
  EXPECT_FLOAT_EQ(PowerItem.fallSpeed, 0.0f);

  // An item that is not falling does not move.
  PowerItem = PowerItemRecord{300.0f, 200.0f, 128.0f, 0, 0};
  PowerItem_Fall();
  EXPECT_FLOAT_EQ(PowerItem.y, 200.0f);
}

struct ApplyCase {
  int countBefore;
  int bombsAdded;
  int countAfter;
};

// Counted by items started since the last death or new game: the first
// and second give one bomb, the third and later two; one caught after a
// death (count 0) gives two and counts as the first.
const ApplyCase kApplyCases[] = {{0, 2, 1}, {1, 1, 1}, {2, 1, 2}, {3, 2, 3}, {8, 2, 8}};

TEST_F(PowerItemTest, CaughtItemIsAppliedByTheNextDrawStep) {
  for (const ApplyCase& c : kApplyCases) {
    SCOPED_TRACE(c.countBefore);
    PowerItem = PowerItemRecord{300.0f, 200.0f, 150.0f, 1, 1};
    PowerItemCount = c.countBefore;
    SideShots = 0;
    BombStock = 5;
    qzDraw::Clear();
    PowerItem_DrawOrApply();
    EXPECT_EQ(BombStock, 5 + c.bombsAdded);
    EXPECT_EQ(PowerItemCount, c.countAfter);
    EXPECT_EQ(SideShots, 1);
    EXPECT_EQ(PowerItem.active, 0);
    EXPECT_EQ(PowerItem.collected, 0);
    EXPECT_FLOAT_EQ(PowerItem.y, 2550.0f);
    EXPECT_EQ(LitPixels(SnapshotBackBuffer(), 0, 0, 800, 600), 0) << "not drawn in the frame that applies it";
  }
}

TEST_F(PowerItemTest, FallingItemIsAddedOntoThePictureAtItsTruncatedCorner) {
  qzDraw::Clear();
  qzDraw::BlitAdd(300, 150, SpriteAssets::SPOWER1, 0, 0, 60, 60);
  qzDraw::BlitAdd(300, 200, SpriteAssets::SPOWER1, 0, 0, 60, 60);
  const PixelGrid expected = SnapshotBackBuffer();
  ASSERT_GT(LitPixels(expected, 300, 200, 360, 260), 0);

  qzDraw::Clear();
  qzDraw::BlitAdd(300, 150, SpriteAssets::SPOWER1, 0, 0, 60, 60);
  PowerItem = PowerItemRecord{300.9f, 200.7f, 150.0f, 1, 0};
  PowerItem_DrawOrApply();
  EXPECT_TRUE(SnapshotBackBuffer().pixels == expected.pixels);
}

// A whole catch through the frame's steps: the item falls onto the ship, the
// collision pass catches it for 500 points, the next frame applies it and a
// window still open starts the next item at once.
TEST_F(PowerItemTest, CaughtThenAppliedThenTheNextStarts) {
  ModeFlagA = 1;
  ModeFlagB = 0;
  Score = 0;
  PlayerX = 300.0f;
  PlayerY = 400.0f;
  PowerItem = PowerItemRecord{320.0f, 300.0f, 200.0f, 1, 0};
  PowerItemCount = 1;
  int frames = 0;
  while (PowerItem.collected == 0 && frames < 100) {
    PowerItem_DrawOrApply();
    PowerItem_Fall();
    PlayerShot_UpdateAndHit();
    ++frames;
  }
  ASSERT_EQ(PowerItem.collected, 1);
  // Caught as soon as it came within 60 of the ship: at y 340 or just past.
  EXPECT_GE(static_cast<int>(PowerItem.y), 340);
  EXPECT_LT(PowerItem.y, 344.0f);
  EXPECT_EQ(Score, 500);

  PowerItem_DrawOrApply();
  PowerItem_Fall();
  PowerItem_Spawn();
  EXPECT_EQ(BombStock, 6);
  EXPECT_EQ(SideShots, 1);
  EXPECT_EQ(PowerItem.active, 1);
  EXPECT_FLOAT_EQ(PowerItem.y, -60.0f);
  EXPECT_EQ(PowerItemCount, 2);
}

}  // namespace
