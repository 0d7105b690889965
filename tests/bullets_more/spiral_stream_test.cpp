// The SpiralStream kind over the four sets of Szak53L and Szak53R: the one
// counter in the owner's record, one shot every 2 calls on headings 10
// degrees apart, the record whose tick equals the period, the counter that
// carries over, the mirrored streams, and the turned draw of every record.
#include <cmath>

#include "bullet_test_support.h"
#include "enemies/bullets/spiral_stream_sets.h"
#include "engine/qz_rotate.h"
#include "support/angles.h"

namespace enemytest {
namespace {

struct NamedSpiral {
  const SpiralStreamSet* row;
  void (*fire)();
  void (*move)();
};

std::vector<NamedSpiral> AllSpirals() {
  return {
#define ZV_SPIRAL_STREAM(set, ...) {&set##Set, set##_Fire, set##_Move},
#include "enemies/bullets/spiral_stream_list.h"
#undef ZV_SPIRAL_STREAM
  };
}

class SpiralStream : public BulletKindTest {
 protected:
  void SetUp() override {
    BulletKindTest::SetUp();
    for (const auto& s : AllSpirals()) SpiralStream_Park(*s.row);
  }
};

// From a counter of 0, 70 calls give 34 shots, record k on call 2k at
// +-10k degrees from the owner's corner plus the set's offset, whatever the
// ship's place; record 35 never leaves; the counter lives in the owner's
// field and is 0 again after the 70th call.
TEST_F(SpiralStream, OneShotEveryTwoCallsTurningTenDegrees) {
  struct Case {
    const SpiralStreamSet* set;
    void (*fire)();
    EnemyRecord* owner;
    int EnemyRecord::*counter;
    float ox;
    int turn;
  } cases[] = {
      {&Szak53LVall3013Set, Szak53LVall3013_Fire, Szak53L, &EnemyRecord::fireCounterA, 35, -1},
      {&Szak53LVall3014Set, Szak53LVall3014_Fire, Szak53L, &EnemyRecord::fireCounterB, 135, 1},
      {&Szak53RVall3013Set, Szak53RVall3013_Fire, Szak53R, &EnemyRecord::fireCounterA, 35, -1},
      {&Szak53RVall3014Set, Szak53RVall3014_Fire, Szak53R, &EnemyRecord::fireCounterB, 135, 1},
  };
  ASSERT_EQ(std::size(cases), AllSpirals().size());
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "offset " << c.ox);
    c.owner[0].x = 220;
    c.owner[0].y = 50;
    c.owner[0].fireCounterA = c.owner[0].fireCounterB = 0;
    PlayerX = 100 + 3 * c.ox;  // no influence on any heading
    int launchedAt[35];
    std::fill(std::begin(launchedAt), std::end(launchedAt), -1);
    for (int call = 1; call <= 70; ++call) {
      c.fire();
      for (int k = 1; k <= 35; ++k) {
        const AimedShotRecord& r = c.set->records[k - 1];
        if (r.active == 0 || launchedAt[k - 1] >= 0) continue;
        launchedAt[k - 1] = call;
        EXPECT_TRUE(r.x == 220 + c.ox && r.y == 150 && r.speed == 110) << k;
        EXPECT_NEAR(r.heading, c.turn * 10 * k * kDeg, 1e-5) << k;
      }
    }
    for (int k = 1; k <= 35; ++k) EXPECT_EQ(launchedAt[k - 1], k < 35 ? 2 * k : -1) << "record " << k;
    EXPECT_EQ(c.owner[0].*c.counter, 0);
    int other = c.counter == &EnemyRecord::fireCounterA ? c.owner[0].fireCounterB : c.owner[0].fireCounterA;
    EXPECT_EQ(other, 0) << "the other stream's counter is not touched";
  }
}

// The counter carries over from the last window: at 30, the next call
// reaches 31 and launches nothing, the one after launches record 16; a
// record still flying at its tick leaves a gap; the reset of the records
// leaves the counter alone and draws no random number.
TEST_F(SpiralStream, TheCounterCarriesOverAndFlyingRecordsLeaveGaps) {
  Szak53R[0].fireCounterB = 30;
  Szak53RVall3014_Fire();
  for (const AimedShotRecord& r : Szak53RVall3014) EXPECT_EQ(r.active, 0);
  Szak53RVall3014_Fire();
  EXPECT_EQ(Szak53RVall3014[15].active, 1);

  Szak53RVall3014[16].active = 1;
  Szak53RVall3014[16].x = 9;
  Szak53RVall3014_Fire();
  Szak53RVall3014_Fire();
  EXPECT_EQ(Szak53RVall3014[16].x, 9);

  qzRandom::Seed(4);
  int expected = qzRandom::Next();
  qzRandom::Seed(4);
  Szak53RVall3014_Park();
  EXPECT_EQ(qzRandom::Next(), expected);
  EXPECT_EQ(Szak53R[0].fireCounterB, 34);
  EXPECT_EQ(Szak53RVall3014[15].active, 0);
}

// The VALL3013 stream flies against its heading, so shot k of the two
// streams of one owner move as mirror images about x + 85 of the owner.
// The move frees shots beyond the bounds and, with the bomb, every shot.
TEST_F(SpiralStream, TheTwoStreamsMirrorEachOther) {
  PlayerAlive = 0;
  Szak53L[0].x = 240;
  Szak53L[0].y = 60;
  for (int k : {1, 9, 14, 27}) {
    SCOPED_TRACE(k);
    Szak53LVall3013_FireOne(k, k);
    Szak53LVall3014_FireOne(k, k);
  }
  FrameDelta = 0.3f;
  Szak53LVall3013_Move();
  Szak53LVall3014_Move();
  FrameDelta = 0;
  for (int k : {1, 9, 14, 27}) {
    const AimedShotRecord& a = Szak53LVall3013[k - 1];
    const AimedShotRecord& b = Szak53LVall3014[k - 1];
    EXPECT_NEAR(a.x + b.x, 2 * (240 + 85), 1e-3) << k;
    EXPECT_NEAR(a.y, b.y, 1e-3) << k;
    EXPECT_NEAR(b.x, 240 + 135 + 33 * std::cos(10 * k * kDeg), 1e-3) << k;
  }
  EXPECT_GT(Szak53LVall3013[8].y, 160) << "shot 9 goes straight down";

  Szak53LVall3014[0].y = -30.5f;
  Szak53LVall3014_Move();
  EXPECT_EQ(Szak53LVall3014[0].active, 0);
  BombActive = 1;
  Szak53LVall3013_Move();
  for (const AimedShotRecord& r : Szak53LVall3013) EXPECT_EQ(r.active, 0);
}

class SpiralStreamDraw : public BulletDrawTest {
 protected:
  void SetUp() override {
    BulletDrawTest::SetUp();
    for (const auto& s : AllSpirals()) SpiralStream_Park(*s.row);
  }
};

// Every record is drawn turned: VALL3013 by minus the heading in degrees,
// VALL3014 by 360 less it (363 for a record resting at -3 degrees, which
// stays parked out of sight).
TEST_F(SpiralStreamDraw, EveryRecordIsDrawnTurnedByItsHeading) {
  struct Case {
    AimedShotRecord* records;
    void (*draw)();
    int object;
    float headingDegrees;
    int angle;
  } cases[] = {
      {Szak53RVall3013, Szak53RVall3013_Draw, SpriteAssets::VALL3013, -90, 90},
      {Szak53RVall3013, Szak53RVall3013_Draw, SpriteAssets::VALL3013, -250, 250},
      {Szak53RVall3014, Szak53RVall3014_Draw, SpriteAssets::VALL3014, 120, 240},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    qzDraw::Clear();
    c.records[4] = AimedShotRecord{0, 0, 300.5f, 200.5f, 0, 0, 0, 0, c.headingDegrees * kDeg, 110, 1};
    c.draw();
    std::vector<uint16_t> drawn;
    for (int v = 0; v < 40; ++v)
      for (int u = 0; u < 40; ++u) drawn.push_back(PixelAt(BackBuffer, 295 + u, 195 + v));
    EXPECT_FALSE(AnyLit(ScreenLayout.fieldLeft, 0, 100, 150)) << "the parked records show nothing";
    qzDraw::Clear();
    qzDraw::BlitRotate(300, 200, 330, 230, c.angle, c.object, 0, 0, 30, 30);
    std::vector<uint16_t> expected;
    for (int v = 0; v < 40; ++v)
      for (int u = 0; u < 40; ++u) expected.push_back(PixelAt(BackBuffer, 295 + u, 195 + v));
    EXPECT_EQ(drawn, expected);
    EXPECT_TRUE(AnyLit(300, 200, 30, 30));
    SpiralStream_Park(Szak53RVall3013Set);
    SpiralStream_Park(Szak53RVall3014Set);
  }
}

}  // namespace
}  // namespace enemytest
