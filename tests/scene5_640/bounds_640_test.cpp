// The third boss's sets in the 640x480 layout: the hold on the field's
// left edge, and the bounds that follow the smaller screen.
#include <gtest/gtest.h>

#include "engine/qz_system.h"
#include "player/player_state.h"
#include "stages/scene5/sc5_boss.h"
#include "stages/scene5/sc5_chains.h"
#include "stages/scene5/sc5_lines.h"
#include "stages/scene5/sc5_whips.h"

namespace {

// The boss and the ship are globals shared by every test, so each test starts from a reset boss, a
// live ship at (300, 300) and a FrameDelta of 0, under which nothing moves until a test sets a
// frame time.
class Stage3Layout640 : public ::testing::Test {
 protected:
  void SetUp() override {
    Boss_ResetState(Sc5Boss);
    PlayerAlive = 1;
    PlayerX = 300;
    PlayerY = 300;
    FrameDelta = 0;
  }
  // Resets the boss again so no path timer or emitter counter carries into the next test.
  void TearDown() override { Boss_ResetState(Sc5Boss); }
};

TEST_F(Stage3Layout640, TheBossHoldsAtTheFieldsLeftEdge) {
  FrameDelta = 1.0f / 10;
  // With the timer at 79 and a tenth of a second per frame, one move is expected to leave the boss
  // on the left-edge hold at (100, 0).
  Sc5BossState.pathTimer = 79;
  Boss_Move(Sc5Boss);
  EXPECT_EQ(Sc5BossState.x, 100);
  EXPECT_EQ(Sc5BossState.y, 0);
}

TEST_F(Stage3Layout640, AChainLeavesBelow480) {
  FrameDelta = 1.0f / 20;
  struct Case {
    int yBefore;
    int active;
  } cases[] = {{474, 1}, {475, 0}};  // 480 stays, 481 goes
  for (const Case& c : cases) {
    Sc5Zor5B[0] = ChainSegment{300, c.yBefore, 30, 1};
    StepChain_Move(Sc5Zor5BSet);
    EXPECT_EQ(Sc5Zor5B[0].active, c.active) << c.yBefore;
  }
}

TEST_F(Stage3Layout640, WhipsAndLinesAreFreedBeyondTheSmallerScreen) {
  struct Case {
    float x, y;
    bool freed;
  } cases[] = {{640, 300, false}, {640.5f, 300, true}, {300, 480, false}, {300, 480.5f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    // Parking then spawning gives each case a fresh set; with FrameDelta still 0 the move changes
    // no position. The test expects a later record (6 for the whip, 4 for the line) to follow
    // record 0 out.
    CurlingWhip_Park(Sc5Val3017aBSet);
    Sc5Val3017aB_Spawn();
    Sc5Val3017aB[0].x = c.x;
    Sc5Val3017aB[0].y = c.y;
    Sc5Val3017aB_Move();
    EXPECT_EQ(Sc5Val3017aB[6].active, c.freed ? 0 : 1) << "whip";
    Sc5Vall3011Q_Park();
    Sc5Vall3011Q_Spawn();
    Sc5Vall3011Q[0].x = c.x;
    Sc5Vall3011Q[0].y = c.y;
    Sc5Vall3011Q_Move();
    EXPECT_EQ(Sc5Vall3011Q[4].active, c.freed ? 0 : 1) << "line";
  }
}

}  // namespace
