// The star field: every speck drawn at its truncated place, then moved;
// one that fell past the bottom starts again above the top with the
// caller's speed range; the per-stage scatter.
#include <algorithm>

#include "engine/qz_draw.h"
#include "engine/qz_random.h"
#include "engine/qz_system.h"
#include "game/sprite_assets.h"
#include "player/star_field.h"
#include "support/game_fixture.h"
#include "support/picture_checks.h"

namespace {

// Starts the game and parks every speck, still, at y -100, so only the specks a test places can
// restart or move. FrameDelta 0 means Starfield_Update moves nothing unless a test sets it.
class StarFieldTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    // Every speck still, far above the field.
    for (StarSpeck& s : Starfield) s = StarSpeck{0, 300.0f, -100.0f, 0.0f, 0.0f};
    FrameDelta = 0.0f;
  }
};

TEST_F(StarFieldTest, SpeckStartsAgainOnlyPastTheBottom) {
  Starfield[5] = StarSpeck{2, 400.0f, 600.0f, 0.0f, 120.0f};
  // Seeding, reading one number and seeding again lets the last check tell whether the update took
  // anything from the generator.
  qzRandom::Seed(77);
  const int first = qzRandom::Next();
  qzRandom::Seed(77);
  Starfield_Update(80, 80);
  EXPECT_FLOAT_EQ(Starfield[5].y, 600.0f) << "on the bottom line it stays";
  EXPECT_EQ(Starfield[5].kind, 2);
  EXPECT_EQ(qzRandom::Next(), first) << "nothing drawn from the generator";

  Starfield[5] = StarSpeck{2, 400.0f, 600.1f, 0.0f, 120.0f};
  qzRandom::Seed(77);
  // A restart takes four numbers in this order: kind, column, height, speed. With arguments (200,
  // 150) the speed is speed % 200 + 150, so the first argument is the spread and the second the
  // slowest speed.
  const int kind = qzRandom::Next(), x = qzRandom::Next(), y = qzRandom::Next(), speed = qzRandom::Next();
  qzRandom::Seed(77);
  Starfield_Update(200, 150);
  EXPECT_EQ(Starfield[5].kind, kind % 7);
  EXPECT_FLOAT_EQ(Starfield[5].x, static_cast<float>(x % 640));
  EXPECT_FLOAT_EQ(Starfield[5].y, static_cast<float>(-(y % 50)));
  EXPECT_FLOAT_EQ(Starfield[5].vy, static_cast<float>(speed % 200 + 150));
}

TEST_F(StarFieldTest, RestartsStayInTheirRanges) {
  qzRandom::Seed(5);
  float minY = 1e9f, maxY = -1e9f, minX = 1e9f, maxX = -1e9f, minV = 1e9f, maxV = -1e9f;
  int kinds = 0;
  for (int round = 0; round < 100; ++round) {
    // Every speck is put below the bottom each round, so all of them restart. A hundred rounds
    // push the extremes to the ends of each range, e.g. vy from 80 up to 79 + 80 = 159.
    for (StarSpeck& s : Starfield) s.y = 700.0f;
    Starfield_Update(80, 80);
    for (const StarSpeck& s : Starfield) {
      minY = std::min(minY, s.y), maxY = std::max(maxY, s.y);
      minX = std::min(minX, s.x), maxX = std::max(maxX, s.x);
      minV = std::min(minV, s.vy), maxV = std::max(maxV, s.vy);
      // One bit per kind seen; 0x7f means kinds 0 through 6 all turned up.
      kinds |= 1 << s.kind;
    }
  }
  EXPECT_FLOAT_EQ(minY, -49.0f);
  EXPECT_FLOAT_EQ(maxY, 0.0f);
  EXPECT_FLOAT_EQ(minX, 0.0f);
  EXPECT_FLOAT_EQ(maxX, 639.0f);
  EXPECT_FLOAT_EQ(minV, 80.0f);
  EXPECT_FLOAT_EQ(maxV, 159.0f);
  EXPECT_EQ(kinds, 0x7f);
}

TEST_F(StarFieldTest, SpecksMoveByTheirSpeedsAndTheSidewaysPushIsUsedOnce) {
  // With FrameDelta 0.25 the speck goes to x 300 + 40 * 0.25 = 310 and y 100 + 100 * 0.25 = 125.
  // vx is then cleared, so the second update moves only y.
  Starfield[0] = StarSpeck{1, 300.0f, 100.0f, 40.0f, 100.0f};
  FrameDelta = 0.25f;
  Starfield_Update(80, 80);
  EXPECT_FLOAT_EQ(Starfield[0].x, 310.0f);
  EXPECT_FLOAT_EQ(Starfield[0].y, 125.0f);
  EXPECT_FLOAT_EQ(Starfield[0].vx, 0.0f);
  Starfield_Update(80, 80);
  EXPECT_FLOAT_EQ(Starfield[0].x, 310.0f);
  EXPECT_FLOAT_EQ(Starfield[0].y, 150.0f);

  // No time passing: nothing moves, and the push is still used up.
  Starfield[0].vx = 50.0f;
  FrameDelta = 0.0f;
  Starfield_Update(80, 80);
  EXPECT_FLOAT_EQ(Starfield[0].x, 310.0f);
  EXPECT_FLOAT_EQ(Starfield[0].y, 150.0f);
  EXPECT_FLOAT_EQ(Starfield[0].vx, 0.0f);
}

// Each speck shows its kind's 3x10 streak of the status-line sheet at its
// place before the move, clipped to the field.
TEST_F(StarFieldTest, EverySpeckIsDrawnWithItsStreakBeforeItMoves) {
  for (int i = 0; i < StarSpeckCount; ++i)
    Starfield[i] = StarSpeck{i % 7, 150.0f + 4.5f * i, 20.0f + 5.7f * i, 0.0f, 200.0f};
  qzDraw::Clear();
  for (const StarSpeck& s : Starfield) {
    // Source columns 139 + 3 * kind: kind 2 reads columns 145 to 147 of rows 70 to 79.
    const int left = 139 + 3 * s.kind;
    qzDraw::Blit(static_cast<int>(s.x), static_cast<int>(s.y), SpriteAssets::MYMY, left, 70, left + 3, 80);
  }
  const PixelGrid expected = SnapshotBackBuffer();
  // Guards the comparison below: an expected picture with almost nothing lit would also match an
  // update that drew nothing.
  ASSERT_GT(LitPixels(expected, 180, 0, 620, 600), 100);

  qzDraw::Clear();
  FrameDelta = 0.1f;
  Starfield_Update(80, 80);
  EXPECT_TRUE(SnapshotBackBuffer().pixels == expected.pixels);
  // Speck 0 started at y 20 with vy 200: 20 + 200 * 0.1 = 40.
  EXPECT_FLOAT_EQ(Starfield[0].y, 40.0f) << "moved after drawing";
  // The streaks differ from kind to kind, so the comparison tells them apart.
  EXPECT_TRUE(CellsDiffer(SpriteAssets::MYMY, 139, 70, 142, 70, 3, 10));
}

TEST_F(StarFieldTest, ScatterDrawsKindPlaceAndSpeedPerSpeck) {
  qzRandom::Seed(2024);
  // Eight numbers cover the first two specks, four each, in the order kind, column, height, speed;
  // vx is cleared, not drawn.
  int draws[8];
  for (int& d : draws) d = qzRandom::Next();
  qzRandom::Seed(2024);
  Starfield[0].vx = 30.0f;
  Starfield_Scatter();
  EXPECT_EQ(Starfield[0].kind, draws[0] % 7);
  // Columns run from -400 to 1239 - 400 = 839, past the screen on both sides.
  EXPECT_FLOAT_EQ(Starfield[0].x, static_cast<float>(draws[1] % 1240 - 400));
  EXPECT_FLOAT_EQ(Starfield[0].y, static_cast<float>(draws[2] % 480));
  EXPECT_FLOAT_EQ(Starfield[0].vx, 0.0f);
  EXPECT_FLOAT_EQ(Starfield[0].vy, static_cast<float>(draws[3] % 100 + 100));
  EXPECT_EQ(Starfield[1].kind, draws[4] % 7);
  EXPECT_FLOAT_EQ(Starfield[1].vy, static_cast<float>(draws[7] % 100 + 100));
  for (const StarSpeck& s : Starfield) {
    EXPECT_GE(s.x, -400.0f);
    EXPECT_LE(s.x, 839.0f);
    EXPECT_GE(s.y, 0.0f);
    EXPECT_LT(s.y, 480.0f);
    EXPECT_GE(s.vy, 100.0f);
    EXPECT_LE(s.vy, 199.0f);
  }
}

}  // namespace
