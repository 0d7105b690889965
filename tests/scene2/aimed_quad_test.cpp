// The AimedQuad kind over Sc2Vall20A: the group ticks on one counter per
// record, a start that places all four members and aims the started one at
// the ship at its own random speed, the straight flight, the bounds, and the
// shot spent on a hit.
#include <cmath>

#include "boss_bullet_support.h"

namespace enemytest {
namespace {

using AimedQuad = BossBulletTest;

// Group g leaves whole on the call its tick (100, 200, 300, 440, 500)
// comes, its members at their four points of the body, each aimed at the
// ship's corner plus 20 at a speed of 180 to 209.
TEST_F(AimedQuad, GroupsLeaveAtTheirTicksFromFourPointsAimedAtTheShip) {
  PlayerAlive = 0;
  std::vector<int> started = StartCalls(Sc2Vall20A_Spawn, Sc2Vall20A, AimedQuadRecords, 629);
  const int ticks[] = {100, 200, 300, 440, 500};
  const float mx[] = {150, 270, 90, 330}, my[] = {100, 100, 150, 150};
  for (int i = 0; i < AimedQuadRecords; ++i) {
    SCOPED_TRACE(::testing::Message() << "record " << i);
    const AimedShotRecord& r = Sc2Vall20A[i];
    EXPECT_EQ(started[i], ticks[i / 4]);
    float x = Sc2BossState.x + mx[i % 4], y = Sc2BossState.y + my[i % 4];
    EXPECT_EQ(r.x0, x);
    EXPECT_EQ(r.y0, y);
    EXPECT_EQ(r.dx, PlayerX + 20 - x);
    EXPECT_EQ(r.dy, PlayerY + 20 - y);
    EXPECT_FLOAT_EQ(r.heading, Aim_Heading(r.dx, r.dy));
    EXPECT_GE(r.speed, 180);
    EXPECT_LE(r.speed, 209);
  }
  Sc2Vall20A_Spawn();
  EXPECT_EQ(Sc2Vall20A[0].launchCounter, 0) << "630 wraps to 0";
}

// A start also places the group's flying members back at their points.
TEST_F(AimedQuad, AStartPlacesTheWholeGroup) {
  for (int call = 0; call < 100; ++call) Sc2Vall20A_Spawn();
  for (int m = 0; m < 4; ++m) Sc2Vall20A[m].x = 5;
  BulletRules_Free(Sc2Vall20A[2]);
  for (int call = 0; call < 630; ++call) Sc2Vall20A_Spawn();
  EXPECT_EQ(Sc2Vall20A[0].x, Sc2BossState.x + 150) << "flying, moved back with its group";
  EXPECT_EQ(Sc2Vall20A[2].x0, Sc2BossState.x + 90);
}

// The flight follows the heading; beyond x -20 or 800 [640], y -20 or 600
// [480] the record is freed, and every record with the bomb.
TEST_F(AimedQuad, FlightAndBounds) {
  PlayerAlive = 0;
  const float right = static_cast<float>(ScreenLayout.rightOffscreen);
  const float bottom = static_cast<float>(BottomY(600));
  struct Case {
    float x, y;
    bool bomb, stays;
  } cases[] = {
      {-20, 300, false, true}, {-20.1f, 300, false, false}, {right, 300, false, true}, {right + 0.1f, 300, false, false},
      {300, -20, false, true}, {300, -20.1f, false, false}, {300, bottom, false, true}, {300, bottom + 0.1f, false, false},
      {300, 300, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y << " bomb " << c.bomb);
    Sc2Vall20A[5] = {0, 0, c.x, c.y, 0, 0, 0, 0, 0, 0, 1};
    BombActive = c.bomb ? 1 : 0;
    Sc2Vall20A_Move();
    BombActive = 0;
    EXPECT_EQ(Sc2Vall20A[5].active, c.stays ? 1 : 0);
  }
  Sc2Vall20A[6] = {0, 0, 100, 100, 0, 0, 0, 0, std::atan(1.0f), 200, 1};
  FrameDelta = 0.5f;
  Sc2Vall20A_Move();
  FrameDelta = 0;
  EXPECT_NEAR(Sc2Vall20A[6].x, 100 + 100 * std::sqrt(0.5f), 1e-3f);
  EXPECT_NEAR(Sc2Vall20A[6].y, Sc2Vall20A[6].x, 1e-3f);
}

// A shot in the box 10..30 by 20..30 kills the ship and is spent at once;
// outside it flies on.
TEST_F(AimedQuad, TheShotIsSpentOnAHit) {
  struct Case {
    float dx, dy;
    bool hits;
  } cases[] = {{10, 20, true}, {30, 30, true}, {9.9f, 25, false}, {20, 30.1f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "dx " << c.dx << " dy " << c.dy);
    PlayerAlive = 1;
    Sc2Vall20A[9] = {0, 0, PlayerX + c.dx, PlayerY + c.dy, 0, 0, 0, 0, 0, 0, 1};
    Sc2Vall20A_Move();
    EXPECT_EQ(PlayerAlive, c.hits ? 0 : 1);
    EXPECT_EQ(Sc2Vall20A[9].active, c.hits ? 0 : 1);
    if (c.hits) {
      EXPECT_EQ(Sc2Vall20A[9].y, 2550);
    }
    BulletRules_Free(Sc2Vall20A[9]);
  }
}

}  // namespace
}  // namespace enemytest
