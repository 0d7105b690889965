// The scene-7 boss's twin drops, V rows, ring and split drops: the windows
// of the attack schedule that launch each set, where each set starts from
// the boss, how fast its shots fall and spread, and the ship box each
// tests. The kinds' own rules are tested with the kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "stages/scene7/sc7_attack_schedule.h"
#include "stages/scene7/sc7_boss.h"
#include "stages/scene7/sc7_boss_sets.h"
#include "stages/scene7/sc7_falling_sets.h"
#include "support/angles.h"
#include "support/bullet_fixture.h"

namespace {

constexpr float kWeaponsBossX = 170, kWeaponsBossY = 0;
constexpr float kStep = 0.1f;  // seconds of one test frame

struct Window {
  int lo, hi;
};

class Sc7Weapons : public BulletKindTest {
 protected:
  void SetUp() override {
    BulletKindTest::SetUp();
    Sc7BossState.x = kWeaponsBossX;
    Sc7BossState.y = kWeaponsBossY;
  }
};

// A scheduled set's spawner steps every counter of the set, so one run of
// the schedule after the reset shows, in record 0, whether it was called.
struct ScheduledSet {
  const char* name;
  const int* counter0;
  std::vector<Window> windows;
};

}  // namespace

// Every window includes both bounds; a counter just outside one window is
// launched only if another window of the same set holds it.
TEST_F(Sc7Weapons, TheScheduleCallsEachSetOnItsWindowsBoundsIncluded) {
  const ScheduledSet sets[] = {
      {"Sc7Val405A", &Sc7Val405A[0].launchCounter, {{0, 170}, {600, 950}, {1450, 1550}}},
      {"Sc7Val405B", &Sc7Val405B[0].launchCounter, {{0, 170}, {600, 950}, {1450, 1550}}},
      {"Sc7Val20241A", &Sc7Val20241A[0].launchCounter, {{100, 150}, {700, 900}}},
      {"Sc7Val401A", &Sc7Val401A[0].launchCounter, {{800, 950}, {1100, 1500}}},
      {"Sc7Val401B", &Sc7Val401B[0].launchCounter, {{800, 950}, {1100, 1500}}},
      {"Sc7Val401C", &Sc7Val401C[0].launchCounter, {{650, 900}, {950, 1500}}},
      {"Sc7Val401D", &Sc7Val401D[0].launchCounter, {{650, 900}, {950, 1500}}},
      {"Sc7Val20241B", &Sc7Val20241B[0].launchCounter, {{400, 600}}},
      {"Sc7Val20241C", &Sc7Val20241C[0].launchCounter, {{400, 600}}},
      {"Sc7Val20241D", &Sc7Val20241D[0].launchCounter, {{450, 600}, {1150, 1600}}},
  };
  for (const ScheduledSet& s : sets) {
    auto held = [&](int c) {
      for (const Window& w : s.windows)
        if (w.lo <= c && c <= w.hi) return true;
      return false;
    };
    for (const Window& w : s.windows)
      for (int c : {w.lo - 1, w.lo, w.hi, w.hi + 1}) {
        Sc7BossSets_Park();
        Sc7Attack_Run(c);
        EXPECT_EQ(*s.counter0, held(c) ? 1 : 0) << s.name << " at counter " << c;
      }
  }
  // No window reaches the split drops.
  for (int c = 0; c <= 1610; ++c) {
    Sc7BossSets_Park();
    Sc7Attack_Run(c);
    for (const ShotRecord* set : {Sc7Val1A, Sc7Val1D, Sc7Val1I}) ASSERT_EQ(set[0].active, 0) << "counter " << c;
  }
}

namespace {

struct VRowCase {
  const char* name;
  const VRowSet* set;
  int firstTick;
  float columnX[5];  // from the boss's corner
  float top;         // the outer columns' start height; the V is 23 and 30 deeper
  float columnSpeed[5];
  float fall;
  bool hitAt5And5;  // a shot 5 pixels right of and below the ship's corner
};

}  // namespace

// Volley 0 starts at its tick with the columns of the row; after a tenth of
// a second each column has moved at its own sideways speed and fallen at the
// set's speed.
TEST_F(Sc7Weapons, VRowsStartBelowTheBossAndOpenAtTheirSpeeds) {
  const VRowCase cases[] = {
      {"Sc7Val20241A", &Sc7Val20241ASet, 30, {220, 220, 220, 220, 220}, 110, {-100, -50, 0, 50, 100}, 130, false},
      {"Sc7Val401A", &Sc7Val401ASet, 80, {170, 170, 170, 170, 170}, 60, {-100, -50, 0, 50, 100}, 120, true},
      {"Sc7Val401B", &Sc7Val401BSet, 80, {250, 250, 250, 250, 250}, 60, {-100, -50, 0, 50, 100}, 120, true},
      {"Sc7Val401C", &Sc7Val401CSet, 80, {90, 90, 90, 90, 90}, 60, {-100, -50, 0, 50, 100}, 120, true},
      {"Sc7Val401D", &Sc7Val401DSet, 80, {330, 330, 330, 330, 330}, 60, {-100, -50, 0, 50, 100}, 120, true},
      {"Sc7Val20241B", &Sc7Val20241BSet, 10, {76, 98, 120, 142, 164}, 50, {-200, 0, 0, 0, 200}, 180, false},
      {"Sc7Val20241C", &Sc7Val20241CSet, 10, {276, 298, 320, 342, 364}, 50, {-100, 0, 0, 0, 100}, 180, false},
  };
  const float depth[5] = {0, 23, 30, 23, 0};
  for (const VRowCase& c : cases) {
    SCOPED_TRACE(c.name);
    VRow_Park(*c.set);
    for (int f = 1; f < c.firstTick; ++f) VRow_Spawn(*c.set);
    EXPECT_EQ(c.set->records[0].active, 0) << "before its tick";
    VRow_Spawn(*c.set);
    for (int k = 0; k < 5; ++k) {
      const ShotRecord& r = c.set->records[k];
      EXPECT_EQ(r.active, 1) << k;
      EXPECT_FLOAT_EQ(r.x, kWeaponsBossX + c.columnX[k]) << k;
      EXPECT_FLOAT_EQ(r.y, kWeaponsBossY + c.top + depth[k]) << k;
    }
    EXPECT_EQ(c.set->records[5].active, 0) << "volley 1 waits";

    PlayerX = PlayerY = 0;  // far from the shots
    FrameDelta = kStep;
    VRow_Move(*c.set);
    FrameDelta = 0;
    for (int k = 0; k < 5; ++k) {
      const ShotRecord& r = c.set->records[k];
      EXPECT_NEAR(r.x, kWeaponsBossX + c.columnX[k] + c.columnSpeed[k] * kStep, 1e-3f) << k;
      EXPECT_NEAR(r.y, kWeaponsBossY + c.top + depth[k] + c.fall * kStep, 1e-3f) << k;
    }

    const ShotRecord& r = c.set->records[2];
    PlayerX = r.x - 5;
    PlayerY = r.y - 5;
    PlayerAlive = 1;
    VRow_Move(*c.set);
    EXPECT_EQ(PlayerAlive == 0, c.hitAt5And5);
    PlayerAlive = 1;
  }
}

// Pair 0 starts at tick 10 either side of the centre line and falls straight
// at 200 pixels a second; the pairs' box reaches 10 pixels left of the ship.
TEST_F(Sc7Weapons, TwinDropsStartEitherSideOfTheCentreLineAndFallStraight) {
  struct Case {
    const char* name;
    const DropPairSet<ShotRecord>* set;
    void (*spawn)();
    float left, right, y;
  } cases[] = {
      {"Sc7Val405A", &Sc7Val405ASet, Sc7Val405A_Spawn, 110, 310, 200},
      {"Sc7Val405B", &Sc7Val405BSet, Sc7Val405B_Spawn, 70, 350, 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DropPair_ParkShots(*c.set);
    for (int f = 1; f < 10; ++f) c.spawn();
    EXPECT_EQ(c.set->records[0].active, 0);
    c.spawn();
    PlayerX = PlayerY = 0;
    FrameDelta = kStep;
    DropPair_Move(*c.set);
    FrameDelta = 0;
    for (int i : {0, 1}) {
      const ShotRecord& r = c.set->records[i];
      EXPECT_EQ(r.active, 1) << i;
      EXPECT_FLOAT_EQ(r.x, kWeaponsBossX + (i == 0 ? c.left : c.right)) << i;
      EXPECT_NEAR(r.y, kWeaponsBossY + c.y + 200 * kStep, 1e-3f) << i;
    }
    EXPECT_EQ(c.set->records[2].active, 0) << "pair 1 waits for tick 20";

    PlayerX = c.set->records[0].x + 10;  // the shot 10 pixels left of the ship
    PlayerY = c.set->records[0].y;
    DropPair_Move(*c.set);
    EXPECT_EQ(PlayerAlive, 0);
    PlayerAlive = 1;
  }
}

// Ring 0 leaves at tick 30 from below the boss's middle: 30 shots at 100
// pixels a second, 12 degrees apart, the first on the ship (its corner
// plus 20); ring 1 waits for tick 60.
TEST_F(Sc7Weapons, TheRingOfThirtyLeavesEvenlySpreadWithItsFirstShotOnTheShip) {
  AimedRing_Park(Sc7Val20241DSet);
  const float originX = kWeaponsBossX + 220, originY = kWeaponsBossY + 190;
  PlayerX = originX - 20;  // straight below the origin
  PlayerY = originY + 200 - 20;
  for (int f = 1; f < 30; ++f) Sc7Val20241D_Spawn();
  EXPECT_EQ(Sc7Val20241D[0].active, 0);
  Sc7Val20241D_Spawn();
  for (int i = 0; i < 30; ++i) {
    const AimedShotRecord& r = Sc7Val20241D[i];
    ASSERT_EQ(r.active, 1) << i;
    EXPECT_FLOAT_EQ(r.x, originX) << i;
    EXPECT_FLOAT_EQ(r.y, originY) << i;
    EXPECT_FLOAT_EQ(r.speed, 100) << i;
    EXPECT_NEAR(r.heading, kPi / 2 + static_cast<float>(i) * 12 * kPi / 180, 1e-4f) << i;
  }
  EXPECT_EQ(Sc7Val20241D[30].active, 0) << "ring 1";
  FrameDelta = kStep;
  Sc7Val20241D_Move();
  FrameDelta = 0;
  EXPECT_NEAR(Sc7Val20241D[0].x, originX, 1e-3f);
  EXPECT_NEAR(Sc7Val20241D[0].y, originY + 100 * kStep, 1e-3f);
}

// Nothing in the stage launches the split drops; spawned here, each group
// leaves its muzzle and opens into lanes while it falls.
TEST_F(Sc7Weapons, SplitDropsSpawnedFromTheirMuzzlesOpenIntoLanes) {
  struct Case {
    const char* name;
    const SplitDropSet* set;
    float muzzleX, muzzleY, fall;
    std::vector<float> laneSpeeds;  // px/s of shots 0, 1, ...
  } cases[] = {
      {"Sc7Val1A", &Sc7Val1ASet, 222, 200, 140, {-30, 30}},
      {"Sc7Val1B", &Sc7Val1BSet, 182, 110, 140, {-30, 30}},
      {"Sc7Val1C", &Sc7Val1CSet, 242, 110, 140, {-30, 30}},
      {"Sc7Val1D", &Sc7Val1DSet, 222, 200, 120, {-39, 0, 39}},
      {"Sc7Val1E", &Sc7Val1ESet, 172, 150, 120, {-39, 0, 39}},
      {"Sc7Val1F", &Sc7Val1FSet, 272, 150, 120, {-39, 0, 39}},
      {"Sc7Val1G", &Sc7Val1GSet, 142, 110, 120, {-39, 0, 39}},
      {"Sc7Val1H", &Sc7Val1HSet, 302, 110, 120, {-39, 0, 39}},
      {"Sc7Val1I", &Sc7Val1ISet, 222, 200, 110, {-28, 28, -80, 80}},
  };
  PlayerX = PlayerY = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SplitDrop_Park(*c.set);
    SplitDrop_Spawn(*c.set);
    ASSERT_EQ(c.set->count, static_cast<int>(c.laneSpeeds.size()));
    FrameDelta = kStep;
    SplitDrop_Move(*c.set);
    FrameDelta = 0;
    for (int i = 0; i < c.set->count; ++i) {
      const ShotRecord& r = c.set->records[i];
      EXPECT_EQ(r.active, 1) << i;
      EXPECT_NEAR(r.x, kWeaponsBossX + c.muzzleX + c.laneSpeeds[i] * kStep, 1e-3f) << i;
      EXPECT_NEAR(r.y, kWeaponsBossY + c.muzzleY + c.fall * kStep, 1e-3f) << i;
    }
  }
}
