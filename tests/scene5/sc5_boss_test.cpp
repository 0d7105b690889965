// The third stage's boss: its path on its windows' bounds, its loop back
// into the hold, and its reset.
#include "scene5_test_support.h"

namespace scene5test {
namespace {

using Sc5BossTest = Sc5SetTest;

// FrameDelta 1/10: each move adds 1 to the path clock and moves by a tenth
// of the window's speed.
TEST_F(Sc5BossTest, PathWindowsOnTheirBounds) {
  FrameDelta = 1.0f / 10;
  struct Case {
    float timerBefore;
    float xBefore, yBefore;
    float x, y, timer;
  } cases[] = {
      {0, 7, 7, 180, -480, 1},           // waiting above the field
      {29, 7, 7, 180, -480, 30},
      {29.5f, 7, 7, 7, 7, 30.5f},        // the gap 30 < t < 31 stands still
      {30, 180, -480, 180, -469.6f, 31},  // the descent
      {73, 180, -22, 180, -11.6f, 74},
      {74, 180, -22, 180, 0, 75},         // 75 descends and is then set to the hold
      {90, 180, 0, 180, 6, 91},           // the dip
      {115, 180, 144, 180, 138, 116},     // the rise
      {161, 5, 5, 188, 0, 162},           // 162: the hold, then the sway
      {200, 180, 0, 190, 5, 201},         // the first diagonal loop
      {239, 180, 0, 180, 0, 240},         // 240: the stroke, then the hold
      {249, 0, 0, 195, 0, 250},           // 250: the hold, then the sweep
      {290, 180, 0, 200, 10, 291},        // the wider loops
      {329, 180, 0, 200, -10, 330},
      {330, 180, 0, 180, 0, 80},          // 331: back to 80, inside the hold
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timerBefore);
    Sc5BossState.pathTimer = c.timerBefore;
    Sc5BossState.x = c.xBefore;
    Sc5BossState.y = c.yBefore;
    Boss_Move(Sc5Boss);
    EXPECT_NEAR(Sc5BossState.x, c.x, 1e-3f);
    EXPECT_NEAR(Sc5BossState.y, c.y, 1e-3f);
    EXPECT_EQ(Sc5BossState.pathTimer, c.timer);
  }
}

TEST_F(Sc5BossTest, ResetParksTheBossAndKeepsItsHitFlags) {
  Sc5BossState.hitFlag = 1;
  Sc5BossState.hitSeen = 1;
  Sc5BossState.emitterCounters[5] = 40;
  Sc5BossState.attackCounter = 300;
  Sc5BossState.hp = 3;
  Boss_ResetState(Sc5Boss);
  EXPECT_EQ(Sc5BossState.x, -500);
  EXPECT_EQ(Sc5BossState.y, 2550);
  EXPECT_EQ(Sc5BossState.hp, 800);
  EXPECT_EQ(Sc5BossState.emitterCounters[5], 0);
  EXPECT_EQ(Sc5BossState.attackCounter, 0);
  EXPECT_EQ(Sc5BossState.hitFlag, 1);
  EXPECT_EQ(Sc5BossState.hitSeen, 1);
}

}  // namespace
}  // namespace scene5test
