// The fourth boss's step chains: their attack windows at every difficulty,
// each on its own emitter counter, from the two points under the boss.
#include <gtest/gtest.h>

#include "game/game_state.h"
#include "game/resets.h"
#include "stages/scene6/sc6_attack_schedule.h"
#include "stages/scene6/sc6_boss.h"
#include "stages/scene6/sc6_boss_sets.h"
#include "support/game_fixture.h"

namespace {

struct ChainRef {
  const char* name;
  const ChainSegment* segments;
  int pointX;
};

const ChainRef kChains[] = {
    {"Sc6Zor3A", Sc6Zor3A, 110}, {"Sc6Zor3B", Sc6Zor3B, 250}, {"Sc6Zor3C", Sc6Zor3C, 110},
    {"Sc6Zor3D", Sc6Zor3D, 250}, {"Sc6Zor3E", Sc6Zor3E, 110}, {"Sc6Zor3F", Sc6Zor3F, 250},
};

}  // namespace

using Sc6Chains = StartedGameFixture;

TEST_F(Sc6Chains, WindowsStepEveryChainsOwnCounterAtEveryDifficulty) {
  struct Case {
    int difficulty;
    int counter;
    bool ticks;
  } cases[] = {{1, 4, false},    {1, 5, true},     {3, 200, true},  {3, 201, false}, {2, 1499, false},
               {1, 1500, true},  {3, 1750, true},  {1, 1751, false}};
  for (const Case& c : cases) {
    Game_ResetStages();
    Difficulty = c.difficulty;
    Sc6Attack_Run(c.counter);
    for (int e = 0; e < 6; ++e)
      EXPECT_EQ(Sc6BossState.emitterCounters[e], c.ticks ? 1 : 0)
          << kChains[e].name << " difficulty " << c.difficulty << " counter " << c.counter;
  }
}

// The third tick launches record 1 at the set's point under the boss.
TEST_F(Sc6Chains, SegmentsLeaveFromTheTwoPointsUnderTheBoss) {
  Game_ResetStages();
  Sc6BossState.x = 100.7f;
  Sc6BossState.y = 20.2f;
  for (int k = 0; k < 3; ++k) Sc6Attack_Run(10);
  for (const ChainRef& c : kChains) {
    EXPECT_EQ(c.segments[1].active, 1) << c.name;
    EXPECT_EQ(c.segments[1].x, 100 + c.pointX) << c.name;
    EXPECT_EQ(c.segments[1].y, 20 + 140) << c.name;
    EXPECT_EQ(c.segments[2].active, 0) << c.name;
  }
}
