// The AimedRing kind over Szak52CVal3B: rings of 12 at their ticks, the
// first shot on the aim and the others 30 degrees apart with the turn
// growing over the whole set, the gap left by a record still flying, and
// the flight, bomb clear and strip draw it shares with the fans.
#include <cmath>

#include "bullet_test_support.h"
#include "enemies/bullets/aimed_ring_sets.h"
#include "support/angles.h"

namespace enemytest {
namespace {

class AimedRing : public BulletKindTest {
 protected:
  void SetUp() override {
    BulletKindTest::SetUp();
    Szak52CVal3B_Park();
    Szak52C[0].x = 250;
    Szak52C[0].y = 80;
  }
};

// Over one 660-call cycle, ring r leaves whole on call 60 (r + 1) from the
// owner's corner plus (92, 32): with the aim point straight below, record
// 12r + j flies at 90 + 30j degrees; its stored heading is r whole turns
// larger than record j's.
TEST_F(AimedRing, RingsLeaveAtTheirTicksWithOneShotOnTheAim) {
  PlayerX = 250 + 92 - 20;
  PlayerY = 500;
  PlayerAlive = 0;
  int launchedAt[120];
  std::fill(std::begin(launchedAt), std::end(launchedAt), -1);
  for (int call = 1; call <= 660; ++call) {
    Szak52CVal3B_Fire();
    for (int i = 0; i < 120; ++i) {
      AimedShotRecord& r = Szak52CVal3B[i];
      if (r.active == 0) continue;
      launchedAt[i] = call;
      EXPECT_TRUE(r.x == 342 && r.y == 112 && r.x0 == 342 && r.y0 == 112 && r.speed == 150) << i;
      int j = i % 12, ring = i / 12;
      EXPECT_NEAR(r.heading, (90 + 30 * j) * kDeg + ring * 2 * kPi, 1e-4) << i;
      BulletRules_Free(r);
    }
  }
  for (int i = 0; i < 120; ++i) EXPECT_EQ(launchedAt[i], 60 * (i / 12 + 1)) << i;
}

// Aimed off the axes, the first shot points exactly at (PlayerX + 20,
// PlayerY + 20); with the ship straight above, straight up. A record still
// flying at its ring's tick leaves a gap; FireOne alone launches one record.
TEST_F(AimedRing, TheFirstShotAimsAndAFlyingRecordLeavesAGap) {
  PlayerX = 100;
  PlayerY = 400;
  Szak52CVal3B[5].active = 1;
  Szak52CVal3B[5].x = 7;
  for (int call = 0; call < 60; ++call) Szak52CVal3B_Fire();
  const AimedShotRecord& first = Szak52CVal3B[0];
  float dx = 120 - 342, dy = 420 - 112;
  EXPECT_NEAR(std::cos(first.heading), dx / std::hypot(dx, dy), 1e-5);
  EXPECT_NEAR(std::sin(first.heading), dy / std::hypot(dx, dy), 1e-5);
  EXPECT_EQ(Szak52CVal3B[5].x, 7);
  EXPECT_EQ(Szak52CVal3B[6].active, 1);

  PlayerX = 342 - 20;
  PlayerY = 0;
  Szak52CVal3B_FireOne(24);
  EXPECT_EQ(Szak52CVal3B[24].active, 1);
  EXPECT_NEAR(std::sin(Szak52CVal3B[24].heading), -1, 1e-5);
  EXPECT_EQ(Szak52CVal3B[25].active, 0);
}

// The fans' move and strip: the flight, the bounds, the bomb clear, and
// every record drawn with its cell stepping.
TEST_F(AimedRing, MovesAndDrawsAsTheFanStrips) {
  PlayerAlive = 0;
  Szak52CVal3B[0] = AimedShotRecord{3, 0, 300, 200, 0, 0, 0, 0, 0, 150, 1};
  Szak52CVal3B[1] = AimedShotRecord{3, 0, 300, -16.5f, 0, 0, 0, 0, 0, 0, 1};
  FrameDelta = 0.5f;
  Szak52CVal3B_Move();
  FrameDelta = 0;
  EXPECT_FLOAT_EQ(Szak52CVal3B[0].x, 375);
  EXPECT_EQ(Szak52CVal3B[1].active, 0);
  BombActive = 1;
  Szak52CVal3B_Fire();
  Szak52CVal3B_Move();
  for (const AimedShotRecord& r : Szak52CVal3B) EXPECT_EQ(r.active, 0);
  int cells[120];
  for (int i = 0; i < 120; ++i) cells[i] = Szak52CVal3B[i].animFrame;
  Szak52CVal3B_Draw();
  for (int i = 0; i < 120; ++i) EXPECT_EQ(Szak52CVal3B[i].animFrame, (cells[i] + 1) % 16) << i;
}

}  // namespace
}  // namespace enemytest
