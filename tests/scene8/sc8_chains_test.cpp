// The final boss's chains: every one kills the ship with the box 10..30 /
// 20..30, and G and H run their timer at 50 a second, the others at 20.
#include <gtest/gtest.h>

#include "game/resets.h"
#include "player/player_state.h"
#include "stages/scene8/sc8_chains.h"
#include "support/game_fixture.h"

class Sc8Chains : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    Game_ResetStages();
    BombActive = 0;
    FrameDelta = 1.0f / 20;
  }
  void TearDown() override {
    FrameDelta = 0;
    GameFixture::TearDown();
  }
};

// A segment deep in its path's last band (timer 100) steps by that band's
// x step and 6 down; it lands where a case puts it, relative to the ship.
TEST_F(Sc8Chains, EveryChainKillsTheShipInsideItsBoxAndRunsAtItsRate) {
  struct Case {
    const char* set;
    const StepChainSet* chain;
    int stepX;
    float timerAfter;
  } cases[] = {
      {"A", &Sc8Zor7ASet, 9, 101},  {"B", &Sc8Zor7BSet, -9, 101}, {"C", &Sc8Zor7CSet, 1, 101},
      {"D", &Sc8Zor7DSet, -1, 101}, {"E", &Sc8Zor7ESet, -2, 101}, {"F", &Sc8Zor7FSet, 2, 101},
      {"G", &Sc8Zor7GSet, -3, 102.5f}, {"H", &Sc8Zor7HSet, 3, 102.5f},
  };
  struct Landing {
    int dx, dy;
    bool kills;
  } landings[] = {{10, 20, true}, {30, 30, true}, {31, 20, false}, {9, 20, false}, {10, 19, false}, {10, 31, false}};
  for (const Case& c : cases) {
    for (const Landing& l : landings) {
      PlayerAlive = 1;
      const int x = static_cast<int>(PlayerX) + l.dx - c.stepX;
      const int y = static_cast<int>(PlayerY) + l.dy - 6;
      c.chain->segments[7] = ChainSegment{x, y, 100, 1};
      StepChain_Move(*c.chain);
      EXPECT_EQ(c.chain->segments[7].x, x + c.stepX) << c.set;
      EXPECT_FLOAT_EQ(c.chain->segments[7].pathTimer, c.timerAfter) << c.set;
      EXPECT_EQ(PlayerAlive == 0, l.kills) << c.set << " landing at " << l.dx << ", " << l.dy;
    }
  }
}

// One cycle offers every record one launch: 150 ticks for A to F, 100 for
// G and H, record 0 on the tick that closes the cycle.
TEST_F(Sc8Chains, CyclesOfPeriodThreeAndTwo) {
  struct Case {
    const char* set;
    void (*spawn)();
    const ChainSegment* segments;
    int cycle;
  } cases[] = {{"A", Sc8Zor7A_Spawn, Sc8Zor7A, 150}, {"H", Sc8Zor7H_Spawn, Sc8Zor7H, 100}};
  for (const Case& c : cases) {
    Game_ResetStages();
    for (int n = 1; n < c.cycle; ++n) c.spawn();
    EXPECT_EQ(c.segments[0].active, 0) << c.set;
    EXPECT_EQ(c.segments[49].active, 1) << c.set;
    c.spawn();
    EXPECT_EQ(c.segments[0].active, 1) << c.set;
  }
}
