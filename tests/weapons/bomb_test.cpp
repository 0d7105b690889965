// The bomb: its ring schedule, its end and the empty-stock stop, the
// fragments' flight and edges, and what their hits are worth.
#include <cmath>

#include "enemies/families/families.h"
#include "player/bomb.h"
#include "stages/common/boss_list.h"
#include "support/angles.h"
#include "weapons/bomb_edges.h"
#include "weapons/weapons_fixture.h"

namespace {

// The ship's fractional position shows that the launch point drops the fractions. Fragments start
// at (290, 390); rounding would give 291 and 391.
class BombTest : public WeaponsTest {
 protected:
  void SetUp() override {
    WeaponsTest::SetUp();
    PlayerX = 300.7f;
    PlayerY = 400.9f;
    BombStock = 5;
    // A bomb starts only in a stage's scene.
    SceneNumber = 2;
  }
  // The ring that is in flight, or -1 when none or more than one flies.
  static int FlyingRing() {
    // Fragment i belongs to ring i / BombRingSize, so fragment 15 is ring 1, fragment 5. The
    // result is -2 when fragments of two rings fly.
    int ring = -1;
    for (int i = 0; i < BombFragmentCount; ++i) {
      if (BombFragments[i].active == 0) continue;
      if (ring != -1 && ring != i / BombRingSize) return -2;
      ring = i / BombRingSize;
    }
    if (ring < 0) return -1;
    // Gives -3 when the ring found is only partly launched.
    for (int i = ring * BombRingSize; i < (ring + 1) * BombRingSize; ++i)
      if (BombFragments[i].active == 0) return -3;
    return ring;
  }
};

TEST_F(BombTest, EachTickLaunchesItsRingOrNothing) {
  struct Case {
    int tick, ring;
  };
  // Every third tick from 3 to 21 launches rings 1 to 7 and tick 24 launches ring 0. Ticks 27 to
  // 45 repeat rings 1 to 7, and all other ticks launch nothing.
  const Case cases[] = {
      {1, -1}, {2, -1}, {3, 1},  {4, -1}, {6, 2},  {9, 3},  {12, 4}, {15, 5},  {18, 6},  {21, 7},  {23, -1},
      {24, 0}, {25, -1}, {27, 1}, {30, 2}, {33, 3}, {36, 4}, {39, 5}, {42, 6}, {45, 7}, {46, -1}, {48, -1},
  };
  for (const Case& c : cases) {
    BombFragments_Park();
    BombActive = 1;
    // Bomb_Fire advances BombTick before it acts, so the tick under test is c.tick - 1. The
    // fragments are parked first so only this call's launch is seen.
    BombTick = c.tick - 1;
    Bomb_Fire();
    EXPECT_EQ(FlyingRing(), c.ring) << "tick " << c.tick;
  }
}

TEST_F(BombTest, ARelaunchStartsOnlyTheFreeFragments) {
  BombActive = 1;
  BombTick = 2;
  Bomb_Fire();  // tick 3: ring 1 from the ship
  BombFragments[12].x = 333;
  BombFragments[12].y = 222;
  // Frees fragment 15 by hand, so the second launch has exactly one free fragment in ring 1 to
  // start.
  BombFragments[15].active = 0;
  BombFragments[15].x = -500;
  BombTick = 26;
  Bomb_Fire();  // tick 27: ring 1 again
  EXPECT_EQ(BombFragments[12].x, 333) << "a fragment in flight is left alone";
  EXPECT_EQ(BombFragments[12].y, 222);
  EXPECT_EQ(BombFragments[15].active, 1);
  EXPECT_EQ(BombFragments[15].x, 290);
  EXPECT_EQ(BombFragments[15].y, 390);
}

TEST_F(BombTest, AFullBombLasts48TicksAndSpendsOneBomb) {
  struct Case {
    int stock, stockAfter;
  };
  for (const Case c : {Case{5, 4}, Case{1, 0}}) {
    BombStock = c.stock;
    BombActive = 0;
    Bomb_Start();
    ASSERT_EQ(BombActive, 1);
    EXPECT_EQ(MainFireEnabled, 0);
    EXPECT_EQ(SubFireEnabled, 0);
    // Every call before the BombLastTick-th keeps the bomb running with the main fire off. That
    // last call ends the bomb, clears the tick and takes one from the stock: 1 becomes 0.
    for (int tick = 1; tick < BombLastTick; ++tick) {
      Bomb_Fire();
      ASSERT_EQ(BombActive, 1) << "ended early at tick " << tick;
      EXPECT_EQ(BombTick, tick);
      EXPECT_EQ(MainFireEnabled, 0);
    }
    Bomb_Fire();
    EXPECT_EQ(BombActive, 0);
    EXPECT_EQ(BombTick, 0);
    EXPECT_EQ(BombStock, c.stockAfter);
    EXPECT_EQ(MainFireEnabled, 1);
    EXPECT_EQ(SubFireEnabled, 1);
  }
}

TEST_F(BombTest, ABombWithAnEmptyStockStopsAtItsFirstTick) {
  // Checks a negative stock alongside zero. The first tick ends the bomb without launching or
  // changing the stock, and both fires come back on.
  for (int stock : {0, -2}) {
    BombFragments_Park();
    BombStock = stock;
    BombActive = 1;
    BombTick = 0;
    MainFireEnabled = SubFireEnabled = 0;
    Bomb_Fire();
    EXPECT_EQ(BombActive, 0) << stock;
    EXPECT_EQ(BombTick, 1);
    EXPECT_EQ(BombStock, stock);
    EXPECT_EQ(MainFireEnabled, 1);
    EXPECT_EQ(SubFireEnabled, 1);
    EXPECT_EQ(FlyingRing(), -1) << "nothing launched";
  }
}

TEST_F(BombTest, StartNeedsStockNoBombALiveShipAndNoPause) {
  struct Case {
    const char* what;
    int stock, active, alive, noDeath, paused;
    bool starts;
  };
  // With NoDeath set, a ship that is not alive can still start a bomb.
  const Case cases[] = {
      {"ready", 1, 0, 1, 0, 0, true},
      {"no stock", 0, 0, 1, 0, 0, false},
      {"negative stock", -1, 0, 1, 0, 0, false},
      {"a bomb runs", 3, 1, 1, 0, 0, false},
      {"ship down", 3, 0, 0, 0, 0, false},
      {"hit with no death on: flies on", 3, 0, 0, 1, 0, true},
      {"paused", 3, 0, 1, 0, 1, false},
  };
  for (const Case& c : cases) {
    BombStock = c.stock;
    BombActive = c.active;
    // Set to 7 so a start shows as the tick going back to 0.
    BombTick = 7;
    PlayerAlive = c.alive;
    NoDeath = c.noDeath;
    Paused = c.paused;
    MainFireEnabled = SubFireEnabled = 1;
    Bomb_Start();
    EXPECT_EQ(BombActive == 1 && BombTick == 0, c.starts) << c.what;
    EXPECT_EQ(MainFireEnabled, c.starts ? 0 : 1) << c.what;
  }
  // Cleared here so these globals do not reach later tests.
  Paused = 0;
  NoDeath = 0;
}

TEST_F(BombTest, FragmentsLeaveFromTheShipAndStepAlongTheirRing) {
  struct Step {
    int dx, dy;
  };
  // Every ring uses the same ten steps, so fragment k's heading does not depend on its ring.
  // Fragment 15 (ring 1, k = 5) lands at (305, 354).
  const Step steps[BombRingSize] = {{-15, 36}, {-34, 20}, {-39, -3}, {-30, -25}, {-9, -38},
                                    {15, -36}, {34, -20}, {39, 3},   {30, 25},   {9, 38}};
  for (int ring = 0; ring < 8; ++ring) {
    BombFragments_Park();
    for (int k = 0; k < BombRingSize; ++k) BombFragment_Launch(ring * BombRingSize + k);
    Bomb_Update();
    for (int k = 0; k < BombRingSize; ++k) {
      const BombFragment& f = BombFragments[ring * BombRingSize + k];
      EXPECT_EQ(f.speed, 40);
      EXPECT_EQ(f.x, 290 + steps[k].dx) << "ring " << ring << " fragment " << k;
      EXPECT_EQ(f.y, 390 + steps[k].dy) << "ring " << ring << " fragment " << k;
    }
  }
}

TEST_F(BombTest, FragmentsLeaveAtTheScreensEdges) { weapons::CheckFragmentEdges(800, 600); }

TEST_F(BombTest, TheResetFreesEveryFragment) {
  for (int i = 0; i < BombFragmentCount; ++i) BombFragment_Launch(i);
  // The reset parks each fragment at (-500, 500) with speed 0 and angle -3 degrees.
  Game_ResetStages();
  for (const BombFragment& f : BombFragments) {
    EXPECT_EQ(f.active, 0);
    EXPECT_EQ(f.x, -500);
    EXPECT_EQ(f.y, 500);
    EXPECT_EQ(f.speed, 0);
    EXPECT_FLOAT_EQ(f.angle, -3 * kPi / 180);
  }
}

// Fragment 9 steps (+9, +38): launched from a ship at (px, py) its point is
// tested at (px - 1, py + 28) after one step.
void FragmentPointAt(int x, int y) {
  BombFragments_Park();
  // The launch point is 10 left of and 10 above the ship, and fragment 9 steps (+9, +38). With the
  // ship at (x + 1, y - 28), the point falls exactly on (x, y).
  PlayerX = static_cast<float>(x + 1);
  PlayerY = static_cast<float>(y - 28);
  BombFragment_Launch(9);
}

TEST_F(BombTest, EveryBossTakesTheBombsPointsAndDamage) {
  struct Case {
    int scene;
    int left, right;  // the main shot's x range
    int points;
    float damage;
  };
  const Case cases[] = {
      {2, 80, 300, 50, 40}, {4, 80, 300, 50, 40}, {8, 80, 320, 50, 40},
      {5, 80, 300, 50, 40}, {6, 50, 270, 50, 40}, {7, 50, 330, 50, 35},
      {3, 50, 390, 60, 35}, {9, 50, 370, 50, 40},
  };
  for (const Case& c : cases) {
    BossState* const boss = Boss_OfScene(c.scene)->state;
    // Probes both sides of each edge: left - 1 and right + 1 must miss, left and right must hit.
    // The fractional boss corner acts as (200, 100).
    for (int x : {c.left - 1, c.left, c.right, c.right + 1}) {
      Game_ResetStages();
      Score = 0;
      boss->x = 200.6f;
      boss->y = 100.4f;
      boss->hitFlag = 0;  // most bosses keep it through the reset
      // Read after the reset, which may change hp.
      const float hp = boss->hp;
      FragmentPointAt(200 + x, 100 + 10);
      Bomb_Update();
      const bool inside = x >= c.left && x <= c.right;
      EXPECT_EQ(boss->hitFlag, inside ? 1 : 0) << "scene " << c.scene << " boss at +" << x;
      EXPECT_EQ(Score, inside ? c.points : 0) << "scene " << c.scene << " boss at +" << x;
      // Damage is a rate: damage times the frame time comes off per hit frame.
      EXPECT_FLOAT_EQ(boss->hp, inside ? hp - c.damage * weapons::kFrameDelta : hp) << "at +" << x;
      EXPECT_EQ(BombFragments[9].active, 1) << "a hit does not use a fragment up";
    }
  }
}

// Speed 0 keeps the fragment in Szak60's box, so each Bomb_Update counts one more contact. The
// 25th contact marks it dying and scores 500, and each later contact adds 500 again.
TEST_F(BombTest, AFragmentHitsAgainOnEveryFrameAndTheTwentyFifthContactBreaksSzak60) {
  Szak60[0].x = 300;
  Szak60[0].y = 100;
  Szak60[0].hitCount = 23;
  FragmentPointAt(300 + 100, 100 + 20);
  BombFragments[9].speed = 0;  // stands in the box
  Bomb_Update();
  EXPECT_EQ(Szak60[0].hitCount, 24);
  EXPECT_EQ(Szak60[0].dying, 0);
  EXPECT_EQ(Score, 0);
  Bomb_Update();
  EXPECT_EQ(Szak60[0].hitCount, 25);
  EXPECT_EQ(Szak60[0].dying, 1);
  EXPECT_EQ(Score, 500);
  Bomb_Update();
  EXPECT_EQ(Score, 1000) << "every later contact scores again";
}

TEST_F(BombTest, TheDirectFamiliesScoreFiftyThroughTheScoringRule) {
  Szak21A[1].x = 300;
  Szak21A[1].y = 100;
  FragmentPointAt(300 + 30, 100);
  Bomb_Update();
  // One contact is enough to mark it dying.
  EXPECT_EQ(Szak21A[1].dying, 1);
  EXPECT_EQ(Score, 50);
  ModeFlagA = 0;  // outside the scoring modes the bomb scores nothing
  FragmentPointAt(300 + 30, 100);
  Bomb_Update();
  EXPECT_EQ(Score, 50);
}

TEST_F(BombTest, AFragmentThatLeavesTheScreenHitsNothingInThatFrame) {
  BossState& boss = *Boss_OfScene(2)->state;
  boss.x = 700;
  boss.y = 450;
  FragmentPointAt(780, 590);  // one step later at (780, 618): off the bottom
  // Moved after launch so the +38 step reaches y 618, beyond the 600-pixel bottom. Leaving is
  // decided before any hit test, so the boss stays untouched.
  BombFragments[9].y = 580;
  Bomb_Update();
  EXPECT_EQ(BombFragments[9].active, 0);
  EXPECT_EQ(boss.hitFlag, 0);
  EXPECT_EQ(Score, 0);
}

}  // namespace
