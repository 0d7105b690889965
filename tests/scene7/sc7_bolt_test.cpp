// The scene-7 boss's bolts: a whole line of six graded shots launched from
// its muzzle and turned from the ship's direction, freed as one when its
// tail leaves the bounds and never by the bomb, and drawn as strokes whose
// colours come from two random draws in each of six passes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/qz_gdi.h"
#include "engine/qz_random.h"
#include "stages/scene7/sc7_boss.h"
#include "stages/scene7/sc7_attack_schedule.h"
#include "stages/scene7/sc7_bolts.h"
#include "stages/scene7/sc7_boss_sets.h"
#include "support/angles.h"
#include "support/bullet_fixture.h"

namespace {

struct BoltCase {
  const char* name;
  const AimedLineSet* set;
  float muzzleX;
  float turnDegrees;
};

const BoltCase kBolts[] = {
    {"A", &Sc7BoltASet, 205, -12}, {"B", &Sc7BoltBSet, 245, 12},  {"C", &Sc7BoltCSet, 205, -24},
    {"D", &Sc7BoltDSet, 245, 24},  {"E", &Sc7BoltESet, 205, -36}, {"F", &Sc7BoltFSet, 245, 36},
};

constexpr float kBoltBossX = 170, kBoltBossY = 40;

class Sc7Bolts : public BulletKindTest {
 protected:
  void SetUp() override {
    BulletKindTest::SetUp();
    Sc7BossState.x = kBoltBossX;
    Sc7BossState.y = kBoltBossY;
  }
};

}  // namespace

// The aim point is the ship's corner plus 25; straight below the muzzle the
// line flies down, straight above it or on it up, each turned by the set's
// offset.
TEST_F(Sc7Bolts, SpawnStartsTheWholeLineAtTheMuzzleTurnedFromTheShip) {
  struct Aim {
    const char* where;
    float dy;  // from the muzzle to the aim point
    float heading;
  } aims[] = {{"below", 200, kPi / 2}, {"above", -200, 3 * kPi / 2}, {"on it", 0, 3 * kPi / 2}};
  for (const BoltCase& b : kBolts)
    for (const Aim& a : aims) {
      SCOPED_TRACE(::testing::Message() << b.name << " aimed " << a.where);
      AimedLine_ParkAll(*b.set);
      const float muzzleX = kBoltBossX + b.muzzleX, muzzleY = kBoltBossY + 150;
      PlayerX = muzzleX - 25;
      PlayerY = muzzleY + a.dy - 25;
      AimedLine_Fire(*b.set);
      for (int i = 0; i < Sc7BoltShots; ++i) {
        const AimedShotRecord& r = b.set->records[i];
        EXPECT_EQ(r.active, 1) << i;
        EXPECT_FLOAT_EQ(r.x, muzzleX) << i;
        EXPECT_FLOAT_EQ(r.y, muzzleY) << i;
        EXPECT_FLOAT_EQ(r.speed, 260.0f + 20 * i) << i;
        EXPECT_NEAR(r.heading, a.heading + b.turnDegrees * kDeg, 1e-5f) << i;
      }
    }
}

// Only the tail frees the line, where it stands; the head flies on beyond
// the bounds until then. The bomb clears nothing.
TEST_F(Sc7Bolts, OnlyTheTailLeavingTheBoundsFreesTheLine) {
  struct Case {
    const char* what;
    float tailX, tailY;
    bool freed;
  } cases[] = {
      {"tail inside", 400, 300, false},     {"tail on the right bound", 800, 300, false},
      {"tail past the right", 800.5f, 300, true}, {"tail on the left bound", -20, 300, false},
      {"tail past the left", -20.5f, 300, true},  {"tail on the top bound", 400, -20, false},
      {"tail above the top", 400, -20.5f, true},  {"tail on the bottom bound", 400, 600, false},
      {"tail below the bottom", 400, 600.5f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AimedLine_ParkAll(Sc7BoltASet);
    Sc7BoltA_Spawn();
    Sc7BoltA[0].x = c.tailX;
    Sc7BoltA[0].y = c.tailY;
    Sc7BoltA[5].x = 900;  // the head far out
    Sc7BoltA[5].y = 700;
    BombActive = 1;
    Sc7BoltA_Move();
    for (int i = 0; i < Sc7BoltShots; ++i) EXPECT_EQ(Sc7BoltA[i].active, c.freed ? 0 : 1) << i;
    EXPECT_EQ(Sc7BoltA[5].x, 900) << "freed where it stands";
    BombActive = 0;
  }
}

// Only a flying shot is tested against the ship: a freed shot never hits.
// In play the two rules cannot differ, since no freed shot lies where the
// ship can be: a bolt is freed whole where it stands once its slowest shot
// leaves the bounds, with its faster shots further out, and a parked shot
// waits off the field. The freed row pins the rule this build keeps.
TEST_F(Sc7Bolts, ShipBoxHoldsBothEnds) {
  struct Case {
    float dx, dy;
    bool flying, hits;
  } cases[] = {{10, 20, true, true},     {30, 30, true, true},     {9.5f, 25, true, false}, {30.5f, 25, true, false},
               {20, 19.5f, true, false}, {20, 30.5f, true, false}, {20, 25, false, false}};
  for (const Case& c : cases) {
    AimedLine_ParkAll(Sc7BoltASet);
    Sc7BoltA_Spawn();
    PlayerAlive = 1;
    Sc7BoltA[3].x = PlayerX + c.dx;
    Sc7BoltA[3].y = PlayerY + c.dy;
    Sc7BoltA[3].active = c.flying ? 1 : 0;
    Sc7BoltA_Move();
    EXPECT_EQ(PlayerAlive == 0, c.hits) << c.dx << ", " << c.dy << " flying " << c.flying;
  }
}

class Sc7BoltDraw : public BulletDrawTest {};

// Six passes of two draws, whether the line flies or rests; the strokes
// show the colours of the last pass, and reach past the field's left edge.
TEST_F(Sc7BoltDraw, SixPassesOfTwoDrawsAndTheLastPassShows) {
  struct Case {
    const char* what;
    bool flying;
  } cases[] = {{"resting", false}, {"flying", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qzDraw::Clear();
    AimedLine_ParkAll(Sc7BoltASet);
    if (c.flying) {
      // A line across the screen's left edge, outside the field: segment k
      // runs from x 20 + 30k to 20 + 30(k + 1) at y 100.
      for (int i = 0; i < Sc7BoltShots; ++i) {
        Sc7BoltA[i].active = 1;
        Sc7BoltA[i].x = 20.0f + 30 * i;
        Sc7BoltA[i].y = 100;
      }
    }
    qzRandom::Seed(77);
    int draws[12];
    for (int& d : draws) d = qzRandom::Next() % 100;
    const int after = qzRandom::Next();
    qzRandom::Seed(77);
    Sc7BoltA_Draw();
    EXPECT_EQ(qzRandom::Next(), after) << "twelve draws";
    const int a = draws[10], b = draws[11];
    const int greens[] = {230, 220, 210, 200, 230};
    for (int k = 0; k < Sc7BoltShots - 1; ++k) {
      int red = 0, green = 0, blue = 0;
      qzDraw::GetPixel(35 + 30 * k, 100, &red, &green, &blue);
      if (!c.flying) {
        EXPECT_EQ(red + green + blue, 0) << "segment " << k;
        continue;
      }
      EXPECT_NEAR(red, 250 - a, 8) << "segment " << k;
      EXPECT_NEAR(green, greens[k] - b, 8) << "segment " << k;
      EXPECT_NEAR(blue, 5, 8) << "segment " << k;
    }
  }
}

// Segment k is 5 + k pixels wide: its pen reaches (5 + k - 1) / 2 rows
// either side of the line and no further.
TEST_F(Sc7BoltDraw, SegmentsWidenFromTheTail) {
  AimedLine_ParkAll(Sc7BoltASet);
  for (int i = 0; i < Sc7BoltShots; ++i) {
    Sc7BoltA[i].active = 1;
    Sc7BoltA[i].x = 200.0f + 60 * i;
    Sc7BoltA[i].y = 300;
  }
  Sc7BoltA_Draw();
  for (int k = 0; k < Sc7BoltShots - 1; ++k) {
    const int x = 230 + 60 * k;
    int lit = 0;
    for (int y = 290; y <= 310; ++y) {
      int red = 0, green = 0, blue = 0;
      qzDraw::GetPixel(x, y, &red, &green, &blue);
      lit += red > 0;
    }
    EXPECT_EQ(lit, 5 + k) << "segment " << k;
  }
}

// The attack schedule launches each pair of bolts on every frame of its
// windows, both bounds included, and never outside them.
TEST_F(Sc7Bolts, AttackWindowsLaunchTheBoltPairsOnTheirBounds) {
  struct Case {
    const char* pair;
    const AimedShotRecord* left;
    const AimedShotRecord* right;
    int counter;
    bool launches;
  } cases[] = {
      {"A, B", Sc7BoltA, Sc7BoltB, 29, false},   {"A, B", Sc7BoltA, Sc7BoltB, 30, true},
      {"A, B", Sc7BoltA, Sc7BoltB, 100, true},   {"A, B", Sc7BoltA, Sc7BoltB, 101, false},
      {"A, B", Sc7BoltA, Sc7BoltB, 199, false},  {"A, B", Sc7BoltA, Sc7BoltB, 200, true},
      {"A, B", Sc7BoltA, Sc7BoltB, 300, true},   {"A, B", Sc7BoltA, Sc7BoltB, 359, false},
      {"A, B", Sc7BoltA, Sc7BoltB, 500, true},   {"A, B", Sc7BoltA, Sc7BoltB, 899, false},
      {"A, B", Sc7BoltA, Sc7BoltB, 1300, true},  {"A, B", Sc7BoltA, Sc7BoltB, 1301, false},
      {"C, D", Sc7BoltC, Sc7BoltD, 219, false},  {"C, D", Sc7BoltC, Sc7BoltD, 220, true},
      {"C, D", Sc7BoltC, Sc7BoltD, 320, true},   {"C, D", Sc7BoltC, Sc7BoltD, 369, false},
      {"C, D", Sc7BoltC, Sc7BoltD, 370, true},   {"C, D", Sc7BoltC, Sc7BoltD, 510, true},
      {"C, D", Sc7BoltC, Sc7BoltD, 909, false},  {"C, D", Sc7BoltC, Sc7BoltD, 1310, true},
      {"C, D", Sc7BoltC, Sc7BoltD, 1311, false}, {"E, F", Sc7BoltE, Sc7BoltF, 239, false},
      {"E, F", Sc7BoltE, Sc7BoltF, 240, true},   {"E, F", Sc7BoltE, Sc7BoltF, 340, true},
      {"E, F", Sc7BoltE, Sc7BoltF, 379, false},  {"E, F", Sc7BoltE, Sc7BoltF, 520, true},
      {"E, F", Sc7BoltE, Sc7BoltF, 919, false},  {"E, F", Sc7BoltE, Sc7BoltF, 920, true},
      {"E, F", Sc7BoltE, Sc7BoltF, 1320, true},  {"E, F", Sc7BoltE, Sc7BoltF, 1321, false},
  };
  for (const Case& c : cases) {
    Sc7BossSets_Park();
    Sc7Attack_Run(c.counter);
    EXPECT_EQ(c.left[0].active == 1, c.launches) << c.pair << " at " << c.counter;
    EXPECT_EQ(c.right[0].active == 1, c.launches) << c.pair << " at " << c.counter;
  }
}
