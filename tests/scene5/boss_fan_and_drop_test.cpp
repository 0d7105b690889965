// The third boss's fans, V rows and twin drops as its rows set them up:
// the widest fan's spread, the fan cycle, the V rows' sideways slide and
// running cell, and the drifting drop pairs.
#include <cmath>

#include "scene5_test_support.h"
#include "stages/scene5/sc5_falling_sets.h"
#include "stages/scene5/sc5_fans.h"
#include "support/angles.h"

namespace scene5test {
namespace {

using BossFanTest = Sc5SetTest;

// The ship straight below the centre muzzle: the fan spreads evenly about
// pi/2 in 12-degree steps.
TEST_F(BossFanTest, AFanSpreadsAboutTheAimInTwelveDegreeSteps) {
  struct Case {
    const AimedFanSet* set;
    int shots;
    float outermostDegrees;
  } cases[] = {{&Sc5Val40l1ASet, 3, 12}, {&Sc5Val40l1JSet, 9, 48}, {&Sc5Val40l1SSet, 15, 84}};
  PlayerX = 180 + 200 - 10;
  PlayerY = 500;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shots);
    for (int call = 0; call < 40; ++call) AimedFan_Fire(*c.set);  // group 0 on the 40th
    for (int i = 0; i < c.shots; ++i) {
      const AimedShotRecord& r = c.set->records[i];
      ASSERT_EQ(r.active, 1) << i;
      // Shifting i by (shots - 1) / 2 centres the index, and the integer division is exact because
      // every case has an odd count; with 9 shots, record 0 expects 90 - 48 = 42 degrees and
      // record 8 expects 138.
      EXPECT_NEAR(r.heading * 180 / kPi, 90 + 12 * (i - (c.shots - 1) / 2), 1e-3f) << i;
      EXPECT_EQ(r.x, 380);
      EXPECT_EQ(r.y, 130);
    }
    EXPECT_NEAR(c.set->records[0].heading * 180 / kPi, 90 - c.outermostDegrees, 1e-3f);
    // Record `shots` is the first of the next group; 40 calls reach only group 0's tick, so it
    // must still be parked.
    EXPECT_EQ(c.set->records[c.shots].active, 0) << "the next fan waits for its tick";
    // Parking between cases lets each set start again from a zero count.
    AimedFan_Park(*c.set);
  }
}

TEST_F(BossFanTest, TheFanCycleFiresFiveFansThenPausesOneHundredCalls) {
  struct Case {
    int calls;
    int activeGroups;
  } cases[] = {{39, 0}, {40, 1}, {200, 5}, {299, 5}, {300, 5}};
  for (const Case& c : cases) {
    AimedFan_Park(Sc5Val40l1DSet);
    for (int call = 0; call < c.calls; ++call) AimedFan_Fire(Sc5Val40l1DSet);
    int active = 0;
    // Each group takes five records, so g * 5 is that group's first record.
    for (int g = 0; g < AimedFanGroups; ++g) active += Sc5Val40l1D[g * 5].active;
    EXPECT_EQ(active, c.activeGroups) << c.calls;
  }
  // Traced: 300 calls less the 260-call wrap leaves the counter at 40.
  EXPECT_EQ(Sc5Val40l1D[0].launchCounter, 40) << "300 calls: the counter wrapped at 260";
}

TEST_F(BossFanTest, VRowColumnsSpreadAndSlide) {
  // With a tenth of a second per move, each expected change is a tenth of the per-second rate; for
  // example, column0 = -10 stands for -100 px/s.
  FrameDelta = 1.0f / 10;
  struct Case {
    const VRowSet* set;
    float column0, column4;  // x change of the outer columns in one move
    float fall;
  } cases[] = {{&Sc5Vall20ASet, -10, 10, 21},
               {&Sc5Vall20BSet, -1, 19, 11},
               {&Sc5Vall20CSet, -19, 1, 11},
               {&Sc5Vall20DSet, -10, 10, 28}};
  for (const Case& c : cases) {
    VRow_Park(*c.set);
    for (int col = 0; col < 5; ++col) VRow_Launch(*c.set, col, 0);
    const float x = c.set->records[0].x, y = c.set->records[2].y;
    VRow_Move(*c.set);
    EXPECT_NEAR(c.set->records[0].x - x, c.column0, 1e-3f);
    // Both outer changes are taken from record 0's starting x, so column4 matches column 4's own
    // change only when every column launches at the same x.
    EXPECT_NEAR(c.set->records[4].x - x, c.column4, 1e-3f);
    EXPECT_NEAR(c.set->records[2].y - y, c.fall, 1e-3f);
    VRow_Park(*c.set);
  }
}

TEST_F(BossFanTest, AnimatedVRowCellsRunThroughTheStrip) {
  Sc5Val20241E[3].animFrame = 22;
  Sc5Val20241E_Draw();
  // Cell 23 is the strip's last, so the next draw wraps the frame to 0.
  EXPECT_EQ(Sc5Val20241E[3].animFrame, 23);
  Sc5Val20241E_Draw();
  EXPECT_EQ(Sc5Val20241E[3].animFrame, 0);
}

TEST_F(BossFanTest, TwinDropsFallAndOnlyTheCPairsDriftApart) {
  FrameDelta = 1.0f / 10;
  struct Case {
    const DropPairSet<ShotRecord>* set;
    float leftX, rightX, y, apart;
  } cases[] = {{&Sc5Val405ASet, 120, 280, 200, 0}, {&Sc5Val405BSet, 100, 300, 180, 0},
               {&Sc5Val405CSet, 80, 320, 180, 2}};
  for (const Case& c : cases) {
    DropPair_FirePair(*c.set, 0, 0);
    DropPair_FirePair(*c.set, 1, 0);
    EXPECT_EQ(c.set->records[0].x, 180 + c.leftX);
    EXPECT_EQ(c.set->records[1].x, 180 + c.rightX);
    EXPECT_EQ(c.set->records[1].y, c.y);
    DropPair_Move(*c.set);
    // Only the C set has a nonzero apart value: 2 px per tenth of a second, or 20 px/s outward on
    // each side, while every pair falls 20 px, or 200 px/s.
    EXPECT_NEAR(c.set->records[0].x, 180 + c.leftX - c.apart, 1e-3f);
    EXPECT_NEAR(c.set->records[1].x, 180 + c.rightX + c.apart, 1e-3f);
    EXPECT_NEAR(c.set->records[1].y, c.y + 20, 1e-3f);
  }
}

}  // namespace
}  // namespace scene5test
