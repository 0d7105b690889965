// The curling whips of the third stage's boss: one whip of seven segments
// from the boss, its turn and its end, and the mirrored sets.
#include <cmath>

#include "scene5_test_support.h"
#include "stages/scene5/sc5_whips.h"
#include "support/angles.h"

namespace scene5test {
namespace {

using BossWhipTest = Sc5SetTest;

// Each case fires a set from rest and checks that all seven segments start together at the boss's
// muzzle on one heading. The 3017a sets take -pi/5 and the 3018a sets take +pi/5, so each pair
// mirrors the other. The B pair also starts 40 either side of x 385.
TEST_F(BossWhipTest, ASpawnStartsTheWholeWhipAtTheBoss) {
  struct Case {
    const CurlingWhipSet* set;
    float x, y, heading;
  } cases[] = {
      {&Sc5Val3017aASet, 180 + 205, 30, -kPi / 5},
      {&Sc5Val3018aASet, 180 + 205, 30, +kPi / 5},
      {&Sc5Val3017aBSet, 180 + 165, 20, -kPi / 5},
      {&Sc5Val3018aBSet, 180 + 245, 20, +kPi / 5},
  };
  // Speeds rise with the segment index, so segment 6 is the fastest and the whip stretches out
  // behind it, head first.
  const float speeds[WhipLength] = {163, 171, 178, 184, 188, 191, 193};
  for (const Case& c : cases) {
    CurlingWhip_Fire(*c.set);
    for (int j = 0; j < WhipLength; ++j) {
      const WhipSegment& s = c.set->segments[j];
      EXPECT_EQ(s.active, 1) << j;
      EXPECT_EQ(s.x, c.x) << j;
      EXPECT_EQ(s.y, c.y) << j;
      EXPECT_FLOAT_EQ(s.heading, c.heading) << j;
      EXPECT_EQ(s.speed, speeds[j]) << j;
    }
  }
  // A spawn while the whip flies finds no free segment.
  Sc5Val3017aA[3].x = 1;
  // Segment 3 was set to x 1 only as a marker. If this Spawn found a free segment it would move
  // the marker back to the muzzle.
  Sc5Val3017aA_Spawn();
  EXPECT_EQ(Sc5Val3017aA[3].x, 1);
}

// FrameDelta 1/20: the turn timer gains 1 per move, so it meets 17 exactly.
TEST_F(BossWhipTest, TheTurnStopsOnceTheTimerPassesSeventeen) {
  FrameDelta = 1.0f / 20;
  struct Case {
    const CurlingWhipSet* set;
    float timerBefore;
    float turn;  // added to the heading by this move
    float timerAfter;
  } cases[] = {
      {&Sc5Val3017aASet, 0, -2 * kPi / 280, 1},
      {&Sc5Val3017aASet, 16, -2 * kPi / 280, 18},  // 17 still turns, then is held at 18
      {&Sc5Val3017aASet, 18, 0, 18},
      {&Sc5Val3018aASet, 16, +2 * kPi / 280, 18},
      {&Sc5Val3017aBSet, 5, -2 * kPi / 320, 6},
      {&Sc5Val3018aBSet, 18, 0, 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.set->segments << " timer " << c.timerBefore);
    // Parking first matters: a Fire on a whip still flying from the last case would find no free
    // segment, and the case would test stale segments.
    CurlingWhip_Park(*c.set);
    CurlingWhip_Fire(*c.set);
    WhipSegment& s = c.set->segments[2];
    s.turnTimer = c.timerBefore;
    const float before = s.heading;
    CurlingWhip_Move(*c.set);
    EXPECT_NEAR(s.heading - before, c.turn, 1e-6f);
    EXPECT_EQ(s.turnTimer, c.timerAfter);
    CurlingWhip_Park(*c.set);
  }
}

// The bounds are inclusive: x from -30 to 800 and y from -30 to 600 keep the whip. Half a unit
// past any edge frees all seven segments, and it restores the heading each had at spawn.
TEST_F(BossWhipTest, TheWholeWhipIsFreedWhenSegmentZeroLeaves) {
  struct Case {
    float x0, y0;
    bool freed;
  } cases[] = {{-30, 300, false}, {-30.5f, 300, true}, {800, 300, false},  {800.5f, 300, true},
               {400, -30, false}, {400, -30.5f, true}, {400, 600, false},  {400, 600.5f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x0 << ", " << c.y0);
    CurlingWhip_Park(Sc5Val3018aASet);
    Sc5Val3018aA_Spawn();
    Sc5Val3018aA[0].x = c.x0;
    Sc5Val3018aA[0].y = c.y0;
    Sc5Val3018aA_Move();  // no time passes: nothing flies
    for (int j = 0; j < WhipLength; ++j) {
      EXPECT_EQ(Sc5Val3018aA[j].active, c.freed ? 0 : 1) << j;
      if (c.freed) {
        EXPECT_FLOAT_EQ(Sc5Val3018aA[j].heading, kPi / 5) << "back to the start heading";
      }
    }
  }
}

// Both whips launch from x 385 (180 + 205, as in the spawn cases). After 30 moves of 1/60, each
// segment of the -pi/5 whip must lie as far left of 385 as its mirror lies right, at the same
// height.
TEST_F(BossWhipTest, TheMirrorFliesTheOtherWay) {
  FrameDelta = 1.0f / 60;
  Sc5Val3017aA_Spawn();
  Sc5Val3018aA_Spawn();
  for (int f = 0; f < 30; ++f) {
    Sc5Val3017aA_Move();
    Sc5Val3018aA_Move();
  }
  for (int j = 0; j < WhipLength; ++j) {
    const float leftDx = Sc5Val3017aA[j].x - 385, rightDx = Sc5Val3018aA[j].x - 385;
    EXPECT_LT(leftDx, 0) << j;
    EXPECT_NEAR(leftDx, -rightDx, 1e-3f) << j;
    EXPECT_NEAR(Sc5Val3017aA[j].y, Sc5Val3018aA[j].y, 1e-3f) << j;
    EXPECT_GT(Sc5Val3017aA[j].y, 30) << "both curl downward";
  }
  // Segment 6 is the fastest, so by now it must lie more than 20 below segment 0.
  EXPECT_GT(Sc5Val3017aA[6].y, Sc5Val3017aA[0].y + 20) << "the head runs ahead";
}

}  // namespace
}  // namespace scene5test
