// The final boss's rings and arm pieces: which rings each schedule fires
// and when, where they leave from, how fast, and the arms' launch points,
// drift and ship boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/resets.h"
#include "player/player_state.h"
#include "stages/scene8/sc8_boss.h"
#include "stages/scene8/sc8_boss_sets.h"
#include "sc8_sets_fixture.h"
#include "support/angles.h"

class Sc8RingsAndArms : public Sc8SetsTest {
 protected:
  // The ship far below the muzzle, clear of every set.
  static void ResetWithBossAt100() {
    Sc8SetsTest::ResetWithBossAt100();
    PlayerX = 300;
    PlayerY = 500;
  }
};

// Each ring leaves whole on the call its tick names, from the boss's
// corner plus (220, oy), at the set's speed; a ring whose tick is the wrap
// value never leaves (set D's tenth ring stays parked however long the
// schedule runs).
TEST_F(Sc8RingsAndArms, RingsLeaveWholeOnTheirTicks) {
  struct Case {
    const char* set;
    void (*spawn)();
    AimedShotRecord* records;
    int count, ringSize, calls;
    float oy, speed;
    int firstTick, tickStep, firingRings;
  } cases[] = {
      {"A", Sc8Val20241A_Spawn, Sc8Val20241A, 200, 20, 340, 220, 140, 30, 30, 10},
      {"B", Sc8Val20241B_Spawn, Sc8Val20241B, 300, 30, 340, 220, 120, 30, 30, 10},
      {"C", Sc8Val20241C_Spawn, Sc8Val20241C, 200, 20, 1000, 220, 140, 10, 10, 10},
      {"D", Sc8Val20241D_Spawn, Sc8Val20241D, 300, 30, 1000, 220, 120, 10, 10, 9},
      {"H", Sc8Val20241H_Spawn, Sc8Val20241H, 300, 30, 340, 180, 100, 30, 30, 10},
  };
  for (const Case& c : cases) {
    ResetWithBossAt100();
    std::vector<int> launchedAt(c.count, 0);
    for (int call = 1; call <= c.calls; ++call) {
      c.spawn();
      for (int i = 0; i < c.count; ++i) {
        AimedShotRecord& r = c.records[i];
        if (r.active == 0) continue;
        if (launchedAt[i] == 0) {
          launchedAt[i] = call;
          EXPECT_TRUE(r.x == 320 && r.y == c.oy && r.speed == c.speed) << c.set << " record " << i;
        }
        // Freed at once so a later tick could launch it again.
        r.active = 0;
      }
    }
    for (int i = 0; i < c.count; ++i) {
      const int ring = i / c.ringSize;
      // Set D runs ten of its 100-call cycles: the first launch is the one
      // checked.
      const int expected = ring < c.firingRings ? c.firstTick + ring * c.tickStep : 0;
      EXPECT_EQ(launchedAt[i], expected) << c.set << " record " << i;
    }
  }
}

// Ring member m flies m whole steps of the circle from the aim; the first
// aims at the point 20 right of and below the ship's corner.
TEST_F(Sc8RingsAndArms, RingMembersSpreadEvenlyFromTheAim) {
  struct Case {
    const char* set;
    void (*spawn)();
    const AimedShotRecord* records;
    int ringSize, tick;
  } cases[] = {
      {"A", Sc8Val20241A_Spawn, Sc8Val20241A, 20, 30},
      {"D", Sc8Val20241D_Spawn, Sc8Val20241D, 30, 10},
      {"H", Sc8Val20241H_Spawn, Sc8Val20241H, 30, 30},
  };
  for (const Case& c : cases) {
    ResetWithBossAt100();
    PlayerX = 300;  // the aim point straight below the muzzle at x 320
    for (int n = 0; n < c.tick; ++n) c.spawn();
    for (int m = 0; m < c.ringSize; ++m) {
      ASSERT_EQ(c.records[m].active, 1) << c.set << " member " << m;
      const float expected = kPi / 2 + m * 2 * kPi / c.ringSize;
      EXPECT_NEAR(std::remainder(c.records[m].heading - expected, 2 * kPi), 0, 1e-4)
          << c.set << " member " << m;
    }
  }
}

// A shot kills the ship only with its corner 10..30 right of and 20..30
// below the ship's corner; it is freed past -20 on the left and top.
TEST_F(Sc8RingsAndArms, RingShipBoxAndFreeBounds) {
  struct Case {
    float dx, dy;
    bool kills;
  } cases[] = {
      {10, 20, true}, {30, 30, true}, {9, 25, false}, {31, 25, false}, {20, 19, false}, {20, 31, false},
  };
  for (const Case& c : cases) {
    ResetWithBossAt100();
    PlayerAlive = 1;
    AimedShotRecord& r = Sc8Val20241D[0];
    r.active = 1;
    r.speed = 0;
    r.x = PlayerX + c.dx;
    r.y = PlayerY + c.dy;
    Sc8Val20241D_Move();
    EXPECT_EQ(PlayerAlive == 0, c.kills) << c.dx << ", " << c.dy;
  }
  struct Bound {
    float x, y;
    bool kept;
  } bounds[] = {{-20, 100, true}, {-21, 100, false}, {100, -20, true}, {100, -21, false}};
  for (const Bound& b : bounds) {
    ResetWithBossAt100();
    AimedShotRecord& r = Sc8Val20241C[5];
    r.active = 1;
    r.speed = 0;
    r.x = b.x;
    r.y = b.y;
    Sc8Val20241C_Move();
    EXPECT_EQ(r.active == 1, b.kept) << b.x << ", " << b.y;
  }
}

// Each arm set's first piece leaves on the 10th call from its point on the
// boss and falls at 150, the diagonal ones as fast sideways towards the
// middle; the ship boxes differ by the piece's width.
TEST_F(Sc8RingsAndArms, ArmsLeaveFromTheirPointsAndFall) {
  struct Case {
    const char* set;
    void (*spawn)();
    void (*move)();
    ShotRecord* records;
    float x, y, vx;
    float boxLeft;
  } cases[] = {
      {"31A", Sc8Valarm31A_Spawn, Sc8Valarm31A_Move, Sc8Valarm31A, 120, 110, 0, -50},
      {"32A", Sc8Valarm32A_Spawn, Sc8Valarm32A_Move, Sc8Valarm32A, 460, 110, 0, -50},
      {"33A", Sc8Valarm33A_Spawn, Sc8Valarm33A_Move, Sc8Valarm33A, 138, 30, 150, -90},
      {"34A", Sc8Valarm34A_Spawn, Sc8Valarm34A_Move, Sc8Valarm34A, 442, 30, -150, -90},
  };
  for (const Case& c : cases) {
    ResetWithBossAt100();
    PlayerAlive = 1;
    for (int n = 0; n < 9; ++n) c.spawn();
    ASSERT_EQ(c.records[0].active, 0) << c.set;
    c.spawn();
    ASSERT_EQ(c.records[0].active, 1) << c.set;
    EXPECT_TRUE(c.records[0].x == c.x && c.records[0].y == c.y) << c.set;
    FrameDelta = 0.1f;
    c.move();
    EXPECT_NEAR(c.records[0].x, c.x + c.vx * 0.1f, 1e-3) << c.set;
    EXPECT_NEAR(c.records[0].y, c.y + 15, 1e-3) << c.set;
    EXPECT_EQ(PlayerAlive, 1) << c.set << " far from the ship";

    // The box's left edge: inside at boxLeft, outside one pixel further.
    for (float dx : {c.boxLeft, c.boxLeft - 1}) {
      PlayerAlive = 1;
      FrameDelta = 0;
      c.records[0].active = 1;
      c.records[0].x = PlayerX + dx;
      c.records[0].y = PlayerY;
      c.move();
      EXPECT_EQ(PlayerAlive == 0, dx == c.boxLeft) << c.set << " dx " << dx;
    }
  }
}
