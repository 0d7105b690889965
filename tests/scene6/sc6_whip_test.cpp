// The fourth boss's two whips: thrown from the middle of the boss in their
// two attack windows at every difficulty, one curling left, its mirror
// right.
#include <gtest/gtest.h>

#include "game/game_state.h"
#include "game/resets.h"
#include "stages/scene6/sc6_attack_schedule.h"
#include "stages/scene6/sc6_boss.h"
#include "stages/scene6/sc6_boss_sets.h"
#include "support/game_fixture.h"

using Sc6Whips = StartedGameFixture;

TEST_F(Sc6Whips, ThrownInTheirWindowsFromTheMiddleOfTheBoss) {
  struct Case {
    int difficulty;
    int counter;
    bool thrown;
  } cases[] = {{1, 49, false}, {1, 50, true},  {3, 120, true},  {3, 121, false},
               {2, 599, false}, {1, 600, true}, {3, 700, true}, {1, 701, false}};
  const float speeds[WhipLength] = {163, 171, 178, 184, 188, 191, 193};
  for (const Case& c : cases) {
    Game_ResetStages();
    Sc6BossState.x = 100.5f;
    Sc6BossState.y = 20.5f;
    Difficulty = c.difficulty;
    Sc6Attack_Run(c.counter);
    for (const WhipSegment* whip : {Sc6Val3017aA, Sc6Val3018aA})
      for (int j = 0; j < WhipLength; ++j) {
        EXPECT_EQ(whip[j].active == 1, c.thrown) << "segment " << j << " counter " << c.counter;
        if (!c.thrown) continue;
        EXPECT_FLOAT_EQ(whip[j].x, 275.5f) << j;
        EXPECT_FLOAT_EQ(whip[j].y, 50.5f) << j;
        EXPECT_FLOAT_EQ(whip[j].speed, speeds[j]) << j;
      }
  }
}

// The left whip flies down and to the left, its mirror down and to the
// right, by the same amounts.
TEST_F(Sc6Whips, TheTwoWhipsAreMirrorImages) {
  Game_ResetStages();
  Sc6BossState.x = 200;
  Sc6BossState.y = 0;
  Sc6Attack_Run(50);
  FrameDelta = 1.0f / 60;
  for (int f = 0; f < 30; ++f) {
    Sc6Val3017aA_Move();
    Sc6Val3018aA_Move();
  }
  for (int j = 0; j < WhipLength; ++j) {
    EXPECT_LT(Sc6Val3017aA[j].x, 375) << j;
    EXPECT_GT(Sc6Val3017aA[j].y, 30) << j;
    EXPECT_NEAR(Sc6Val3017aA[j].x - 375, 375 - Sc6Val3018aA[j].x, 1e-2) << j;
    EXPECT_NEAR(Sc6Val3017aA[j].y, Sc6Val3018aA[j].y, 1e-2) << j;
  }
}
