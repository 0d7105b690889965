// The StepChain kind over the third stage's chains: the emitter ticks, the
// bands a segment's timer walks through, the bottom limit, the mirror and
// the optional ship box.
#include "enemies/bullets/step_chain_paths.h"
#include "scene5_test_support.h"
#include "stages/scene5/sc5_chains.h"
#include "support/record_checks.h"

namespace scene5test {
namespace {

using StepChainTest = Sc5SetTest;

TEST_F(StepChainTest, RecordKStartsOnTickKPAndRecordZeroClosesTheCycle) {
  // P is 3: record k on call 3k, record 0 on call 150, then the counter is 0.
  struct Case {
    int calls;
    int newest;  // the record this call starts; -1: none
  } cases[] = {{1, -1}, {2, -1}, {3, 1}, {4, -1}, {6, 2}, {147, 49}, {149, -1}, {150, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.calls);
    Boss_ResetState(Sc5Boss);
    Sc5BossState.x = 180;
    Sc5BossState.y = 0;
    for (int call = 1; call < c.calls; ++call) Sc5Zor4A_Spawn();
    const int before = ActiveCount(Sc5Zor4A, StepChainLength);
    Sc5Zor4A_Spawn();
    EXPECT_EQ(ActiveCount(Sc5Zor4A, StepChainLength), before + (c.newest >= 0 ? 1 : 0));
    if (c.newest >= 0) {
      EXPECT_EQ(Sc5Zor4A[c.newest].active, 1);
      EXPECT_EQ(Sc5Zor4A[c.newest].x, 180 + 135);
      EXPECT_EQ(Sc5Zor4A[c.newest].y, 0 + 135);
    }
  }
  EXPECT_EQ(Sc5BossState.emitterCounters[0], 0) << "the call that starts record 0 ends the cycle";
}

TEST_F(StepChainTest, EachChainAdvancesOnlyItsOwnEmitterCounter) {
  for (int e = 0; e < 6; ++e) {
    SCOPED_TRACE(e);
    Boss_ResetState(Sc5Boss);
    StepChain_Spawn(*Sc5Chains[e]);
    for (int other = 0; other < BossMaxEmitters; ++other)
      EXPECT_EQ(Sc5BossState.emitterCounters[other], other == e ? 1 : 0) << other;
  }
}

TEST_F(StepChainTest, AFlyingRecordIsSkippedAtItsTick) {
  Sc5Zor5A[1] = ChainSegment{77, 88, 12.5f, 1};
  for (int call = 0; call < 3; ++call) Sc5Zor5A_Spawn();
  EXPECT_EQ(Sc5Zor5A[1].x, 77);
  EXPECT_EQ(Sc5Zor5A[1].y, 88);
  EXPECT_EQ(Sc5Zor5A[1].pathTimer, 12.5f);
  StepChain_Launch(Sc5Zor5ASet, 1);
  EXPECT_EQ(Sc5Zor5A[1].x, 77) << "a launch of a flying record changes nothing";
}

TEST_F(StepChainTest, LaunchTruncatesTheBossCorner) {
  Sc5BossState.x = -480.7f;
  Sc5BossState.y = 10.9f;
  StepChain_Launch(Sc5Zor6BSet, 3);
  EXPECT_EQ(Sc5Zor6B[3].x, -480 + 265);
  EXPECT_EQ(Sc5Zor6B[3].y, 10 + 105);
  EXPECT_EQ(Sc5Zor6B[3].pathTimer, 0);
}

// One move at 20 path units per second and 1/20 s per frame: the timer
// gains exactly 1, then the bands holding the new value step the segment.
TEST_F(StepChainTest, TheBandOfTheNewTimerChoosesTheStep) {
  FrameDelta = 1.0f / 20;
  struct Case {
    const StepChainSet* set;
    float timerBefore;
    int dx, dy;
  } cases[] = {
      {&Sc5Zor4ASet, 0, -6, 0},      // 1: the first band
      {&Sc5Zor4ASet, 2, -6, 0},      // 3: its upper bound
      {&Sc5Zor4ASet, 2.5f, 0, 0},    // 3.5: the gap before 4 stands still
      {&Sc5Zor4ASet, 3, -6, 3},      // 4
      {&Sc5Zor4ASet, 21, 3, 6},      // 22: the last band of the ZOR4 path
      {&Sc5Zor4ASet, 249, 3, 6},     // 250: still inside it
      {&Sc5Zor4ASet, 250, 0, 0},     // 251: past every band
      {&Sc5Zor4BSet, 0, 6, 0},       // the mirror negates x only
      {&Sc5Zor4BSet, 21, -3, 6},
      {&Sc5Zor5ASet, 27, 5, 6},      // 28: the ZOR5 path's last band
      {&Sc5Zor6ASet, 27, 5, 6},      // 28: a middle band of the ZOR6 path
      {&Sc5Zor6ASet, 39, 10, 6},     // 40: the ZOR6 path's last band
      {&Sc5Zor6BSet, 279, -10, 6},   // 280
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.set->segments << " timer " << c.timerBefore);
    ChainSegment& s = c.set->segments[7];
    s = ChainSegment{300, 100, c.timerBefore, 1};
    StepChain_Move(*c.set);
    EXPECT_EQ(s.x, 300 + c.dx);
    EXPECT_EQ(s.y, 100 + c.dy);
    EXPECT_EQ(s.pathTimer, c.timerBefore + 1);
    s = ChainSegment{-500, 500, 0, 0};
  }
}

TEST_F(StepChainTest, TheStepsAreWholePixelsWhateverTheFrameTime) {
  struct Case {
    float frameDelta;
  } cases[] = {{1.0f / 120}, {1.0f / 60}, {1.0f / 30}};
  for (const Case& c : cases) {
    FrameDelta = c.frameDelta;
    Sc5Zor4A[0] = ChainSegment{300, 100, 23, 1};
    StepChain_Move(Sc5Zor4ASet);
    EXPECT_EQ(Sc5Zor4A[0].x, 303) << c.frameDelta;
    EXPECT_EQ(Sc5Zor4A[0].y, 106) << c.frameDelta;
  }
}

TEST_F(StepChainTest, ASegmentPastTheBottomIsFreedWithItsTimer) {
  FrameDelta = 1.0f / 20;
  struct Case {
    int yBefore;
    int active;
  } cases[] = {{594, 1}, {595, 0}};  // 600 stays, 601 goes
  for (const Case& c : cases) {
    Sc5Zor4A[2] = ChainSegment{300, c.yBefore, 30, 1};
    StepChain_Move(Sc5Zor4ASet);
    EXPECT_EQ(Sc5Zor4A[2].active, c.active) << c.yBefore;
    EXPECT_EQ(Sc5Zor4A[2].pathTimer, c.active ? 31 : 0) << c.yBefore;
  }
}

TEST_F(StepChainTest, TheThirdStagesChainsNeverHurtTheShipButABoxDoes) {
  FrameDelta = 1.0f / 20;
  for (const StepChainSet* set : Sc5Chains) {
    set->segments[4] = ChainSegment{static_cast<int>(PlayerX) + 3, static_cast<int>(PlayerY) - 6 + 10, 30, 1};
    StepChain_Move(*set);
    EXPECT_EQ(PlayerAlive, 1);
  }
  BombActive = 1;
  StepChain_Move(Sc5Zor4ASet);
  EXPECT_EQ(Sc5Zor4A[4].active, 1) << "the bomb does not clear a chain";
  // The same chain with a box: the segment lands 3 right and 10 below.
  const ShipBox box{0, 30, 10, 30};
  StepChainSet boxed = Sc5Zor4ASet;
  boxed.box = &box;
  Sc5Zor4A[4] = ChainSegment{static_cast<int>(PlayerX), static_cast<int>(PlayerY) + 4, 30, 1};
  StepChain_Move(boxed);
  EXPECT_EQ(PlayerAlive, 0);
}

TEST_F(StepChainTest, ParkFreesEverySegmentAtItsOwnPlace) {
  for (const StepChainSet* set : Sc5Chains) {
    set->segments[9] = ChainSegment{12, 34, 56, 1};
    StepChain_Park(*set);
    for (int i = 0; i < StepChainLength; ++i) {
      EXPECT_EQ(set->segments[i].active, 0);
      EXPECT_EQ(set->segments[i].x, -500);
      EXPECT_EQ(set->segments[i].y, 500) << "chains wait higher than the other kinds";
      EXPECT_EQ(set->segments[i].pathTimer, 0);
    }
  }
}

}  // namespace
}  // namespace scene5test
