// The AimedFan kind over its fifteen sets: the group schedule on common
// counters, the 12-degree spread around the aim, the skipped record, the
// counters that carry over between windows, the bounds and ship boxes of
// the two looks, the bomb clear, the turned and the strip draws, and the
// reset.
#include <cmath>

#include "bullet_test_support.h"
#include "enemies/bullets/aimed_fan_sets.h"
#include "engine/qz_rotate.h"
#include "support/angles.h"

namespace enemytest {
namespace {

struct NamedFanSet {
  const char* name;
  const AimedFanSet* row;
  void (*fire)();
};

std::vector<NamedFanSet> AllFanSets() {
  return {
#define ZV_AIMED_FAN(set, ...) {#set, &set##Set, set##_Fire},
#define ZV_AIMED_FAN_SELF(set, ...) {#set, &set##Set, set##_Fire},
#include "enemies/bullets/aimed_fan_list.h"
#undef ZV_AIMED_FAN
#undef ZV_AIMED_FAN_SELF
  };
}

class AimedFan : public BulletKindTest {
 protected:
  void SetUp() override {
    BulletKindTest::SetUp();
    for (const auto& s : AllFanSets()) AimedFan_Park(*s.row);
  }
};

// Every set under an open window, its owner still, the ship straight below
// the launch point (aim dx 0): nothing leaves before the first tick; then
// each group leaves whole on the call of its tick, its shots at -24, -12,
// 0, +12, +24 degrees around straight down (a 3-record group at -24, -12,
// 0); a group whose tick equals the period never leaves.
TEST_F(AimedFan, GroupsLeaveAtTheirTicksSpreadAroundTheAim) {
  struct Case {
    const AimedFanSet* set;
    float ox, oy, k, speed;
    int period, t0;
  } cases[] = {
      {&Szak6LVal1Set, 32, 40, 20, 180, 250, 40},       {&Szak6RVal1Set, 32, 40, 20, 180, 250, 40},
      {&Szak52LVall302Set, 85, 120, 15, 220, 260, 40},  {&Szak52LVall301ASet, 5, 120, 15, 220, 100, 20},
      {&Szak52LVall301BSet, 165, 120, 15, 220, 100, 20}, {&Szak52RVall302Set, 85, 120, 15, 220, 260, 40},
      {&Szak52RVall301ASet, 5, 120, 15, 220, 100, 20},  {&Szak52RVall301BSet, 165, 120, 15, 220, 100, 20},
      {&Szak51Vall302Set, 105, 130, 15, 220, 260, 40},  {&Szak51Vall301ASet, 25, 130, 15, 220, 100, 20},
      {&Szak51Vall301BSet, 185, 130, 15, 220, 100, 20}, {&Szak51Val3ASet, 112, 70, 20, 150, 370, 60},
      {&Szak51Val3BSet, 2, 70, 20, 160, 370, 60},       {&Szak51Val3CSet, 222, 70, 20, 160, 370, 60},
      {&Szak52CVal3ASet, 92, 70, 20, 130, 430, 70},
  };
  ASSERT_EQ(std::size(cases), AllFanSets().size());
  PlayerAlive = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "offset " << c.ox << ", " << c.oy << " period " << c.period);
    EnemyRecord* owner = c.set->owner.slots;
    owner->x = 200;
    owner->y = 60;
    PlayerX = 200 + c.ox - c.k;
    PlayerY = 500;
    int w = c.set->count / 5;
    int launchedAt[25];
    std::fill(std::begin(launchedAt), std::end(launchedAt), -1);
    for (int call = 1; call <= c.period; ++call) {
      AimedFan_Fire(*c.set);
      for (int i = 0; i < c.set->count; ++i) {
        AimedShotRecord& r = c.set->records[i];
        if (r.active == 0) continue;
        launchedAt[i] = call;
        EXPECT_EQ(r.x, 200 + c.ox);
        EXPECT_EQ(r.y, 60 + c.oy);
        EXPECT_EQ(r.x0, r.x);
        EXPECT_EQ(r.y0, r.y);
        EXPECT_EQ(r.dx, 0);
        EXPECT_EQ(r.dy, 500 + c.k - r.y);
        EXPECT_EQ(r.speed, c.speed);
        EXPECT_NEAR(r.heading, (90 + 12 * (i % w - 2)) * kDeg, 1e-5) << "record " << i;
        BulletRules_Free(r);  // the next cycle finds the group free again
      }
    }
    for (int i = 0; i < c.set->count; ++i) {
      int tick = c.t0 * (i / w + 1);
      EXPECT_EQ(launchedAt[i], tick < c.period ? tick : -1) << "record " << i;
    }
  }
}

// The ship straight above (or on) the launch point: the middle shot heads
// straight up. A record still flying at its tick is skipped and keeps its
// flight; the others of its group leave at their places.
TEST_F(AimedFan, ShipAboveAndASkippedRecord) {
  Szak52L[0].x = 200;
  Szak52L[0].y = 300;
  PlayerX = 200 + 5 - 15;
  PlayerY = 100;
  AimedShotRecord flying{};
  flying.active = 1;
  flying.x = 123;
  flying.y = 45;
  flying.heading = 1;
  Szak52LVall301A[1] = flying;
  for (int call = 0; call < 20; ++call) Szak52LVall301A_Fire();
  EXPECT_NEAR(Szak52LVall301A[2].heading, 270 * kDeg, 1e-5);
  EXPECT_NEAR(Szak52LVall301A[0].heading, 246 * kDeg, 1e-5);
  EXPECT_EQ(Szak52LVall301A[1].x, 123);
  EXPECT_EQ(Szak52LVall301A[1].heading, 1);
  EXPECT_EQ(Szak52LVall301A[3].active, 0);

  // FireOne on a flying record changes nothing.
  Szak52LVall301A_FireOne(1, 0);
  EXPECT_EQ(Szak52LVall301A[1].y, 45);
}

// The counters stand still between windows: after a first window of 100
// calls, the next window's first fan leaves on its 20th call (tick 120).
TEST_F(AimedFan, TheCycleGoesOnWhereTheLastWindowStopped) {
  Szak52R[0].x = 200;
  Szak52R[0].y = 60;
  PlayerAlive = 0;
  for (int call = 1; call <= 100; ++call) Szak52RVall302_Fire();
  EXPECT_EQ(Szak52RVall302[0].active, 1);
  EXPECT_EQ(Szak52RVall302[5].active, 1);
  EXPECT_EQ(Szak52RVall302[10].active, 0);
  for (int call = 1; call <= 20; ++call) {
    EXPECT_EQ(Szak52RVall302[10].active, 0) << call;
    Szak52RVall302_Fire();
  }
  EXPECT_EQ(Szak52RVall302[10].active, 1);
  EXPECT_EQ(Szak52RVall302[15].active, 0);
}

// The move: the straight flight of the flying records only; freed beyond x
// 800, y 600 or -margin (the strip sets' margin is 16, the turned sets'
// 30), a shot exactly on a bound stays; the ship box of each look; the bomb
// frees before the ship test.
TEST_F(AimedFan, MoveFliesFreesAndTestsTheShip) {
  struct Case {
    const AimedFanSet* set;
    float x, y;
    bool bomb, stays, dies;
  } cases[] = {
      {&Szak51Vall302Set, 800, 300, false, true, false},   {&Szak51Vall302Set, 800.5f, 300, false, false, false},
      {&Szak51Vall302Set, -30, 300, false, true, false},   {&Szak51Vall302Set, -30.5f, 300, false, false, false},
      {&Szak51Vall302Set, 300, -30, false, true, false},   {&Szak51Vall302Set, 300, 600, false, true, false},
      {&Szak51Vall302Set, 300, 600.5f, false, false, false}, {&Szak51Val3ASet, -16, 300, false, true, false},
      {&Szak51Val3ASet, -17, 300, false, false, false},    {&Szak51Val3ASet, 300, -16.5f, false, false, false},
      {&Szak51Vall302Set, 300, 410, false, true, true},    {&Szak51Vall302Set, 330, 430, false, true, true},
      {&Szak51Vall302Set, 299, 420, false, true, false},   {&Szak51Vall302Set, 310, 409, false, true, false},
      {&Szak51Val3ASet, 314, 424, false, true, true},      {&Szak51Val3ASet, 313, 424, false, true, false},
      {&Szak51Val3ASet, 320, 423, false, true, false},     {&Szak51Val3ASet, 330, 430, false, true, true},
      {&Szak51Vall302Set, 310, 420, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "x " << c.x << ", y " << c.y << (c.bomb ? " bomb" : ""));
    PlayerAlive = 1;
    BombActive = c.bomb ? 1 : 0;
    AimedShotRecord& r = c.set->records[7];
    r = AimedShotRecord{};
    r.active = 1;
    r.x = c.x;
    r.y = c.y;
    AimedFan_Move(*c.set);
    EXPECT_EQ(r.active, c.stays ? 1 : 0);
    if (!c.stays) {
      EXPECT_TRUE(r.x == -500 && r.y == 2550);
    }
    EXPECT_EQ(PlayerAlive, c.dies ? 0 : 1);
  }
  BombActive = 0;

  // One move at heading 30 degrees, 220 px/s, a quarter second; a free
  // record stays where it is.
  PlayerAlive = 0;
  AimedShotRecord& r = Szak51Vall302[0];
  r = AimedShotRecord{};
  r.active = 1;
  r.x = 300;
  r.y = 200;
  r.heading = 30 * kDeg;
  r.speed = 220;
  Szak51Vall302[1] = AimedShotRecord{0, 0, 310, 210, 0, 0, 0, 0, 30 * kDeg, 220, 0};
  FrameDelta = 0.25f;
  Szak51Vall302_Move();
  EXPECT_NEAR(r.x, 300 + 55 * std::cos(30 * kDeg), 1e-3);
  EXPECT_NEAR(r.y, 200 + 55 * std::sin(30 * kDeg), 1e-3);
  EXPECT_EQ(Szak51Vall302[1].x, 310);
}

// The reset: every record parked with its counter at 0 and its aim at
// rest; the animation cell drawn 0 to 6, one draw per record in order, but
// 0 without a draw in the VAL1 sets.
TEST_F(AimedFan, ParkDrawsTheStartCells) {
  for (AimedShotRecord& r : Szak51Val3B) r = AimedShotRecord{15, 99, 1, 2, 3, 4, 5, 6, 7, 8, 1};
  for (AimedShotRecord& r : Szak6RVal1) r = AimedShotRecord{15, 99, 1, 2, 3, 4, 5, 6, 7, 8, 1};
  qzRandom::Seed(12);
  Szak51Val3B_Park();
  Szak6RVal1_Park();
  int after = qzRandom::Next();
  qzRandom::Seed(12);
  for (const AimedShotRecord& r : Szak51Val3B) {
    EXPECT_EQ(r.animFrame, qzRandom::Next() % 7);
    EXPECT_TRUE(r.active == 0 && r.x == -500 && r.y == 2550 && r.launchCounter == 0 && r.speed == 0);
    EXPECT_FLOAT_EQ(r.heading, -3 * kDeg);
  }
  EXPECT_EQ(qzRandom::Next(), after);
  for (const AimedShotRecord& r : Szak6RVal1) EXPECT_TRUE(r.animFrame == 0 && r.launchCounter == 0);
}

class AimedFanDraw : public BulletDrawTest {
 protected:
  void SetUp() override {
    BulletDrawTest::SetUp();
    for (const auto& s : AllFanSets()) AimedFan_Park(*s.row);
  }

  // The back buffer's 40x40 area at (x, y), read back.
  static std::vector<uint16_t> Area(int x, int y) {
    std::vector<uint16_t> px;
    for (int v = 0; v < 40; ++v)
      for (int u = 0; u < 40; ++u) px.push_back(PixelAt(BackBuffer, x + u, y + v));
    return px;
  }
};

// A turned set draws its flying records turned by 270 less the heading in
// degrees, truncated once; a heading of 294 degrees gives -24, drawn as
// 336. Free records draw nothing.
TEST_F(AimedFanDraw, TurnedSetsDrawFlyingRecordsAtTheirAngle) {
  struct Case {
    float headingDegrees;
    int angle;
  } cases[] = {{90, 180}, {294, 336}, {-20, 290}, {100.5f, 169}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.headingDegrees);
    qzDraw::Clear();
    Szak52LVall302[3] = AimedShotRecord{0, 0, 300.6f, 200.2f, 0, 0, 0, 0, c.headingDegrees * kDeg, 0, 1};
    Szak52LVall302[4] = AimedShotRecord{0, 0, 400, 300, 0, 0, 0, 0, 0, 0, 0};
    Szak52LVall302_Draw();
    std::vector<uint16_t> drawn = Area(295, 195);
    EXPECT_FALSE(AnyLit(400, 300, 30, 30));
    qzDraw::Clear();
    qzDraw::BlitRotate(300, 200, 330, 230, c.angle, SpriteAssets::VALL302, 0, 0, 30, 30);
    EXPECT_EQ(drawn, Area(295, 195));
    EXPECT_TRUE(AnyLit(300, 200, 30, 30));
    Szak52LVall302[3].active = 0;
  }
}

// A strip set draws every record, flying or free, with its own cell, and
// steps every record's cell, back to 0 after 15.
TEST_F(AimedFanDraw, StripSetsDrawAndStepEveryRecord) {
  Szak51Val3A[0] = AimedShotRecord{15, 0, 300.7f, 200.9f, 0, 0, 0, 0, 0, 0, 1};
  Szak51Val3A[1].animFrame = 4;  // free, parked
  Szak51Val3A_Draw();
  int lit = 0;
  EXPECT_EQ(AddedCellMismatches(300, 200, SpriteAssets::VAL3, 15 * 16, 16, 16, &lit), 0);
  EXPECT_GT(lit, 0);
  EXPECT_EQ(Szak51Val3A[0].animFrame, 0);
  EXPECT_EQ(Szak51Val3A[1].animFrame, 5);
}

}  // namespace
}  // namespace enemytest
