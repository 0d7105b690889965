// The final boss's spirals: which records each schedule launches, on which
// tick, on which heading, and their flight against the heading.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/resets.h"
#include "player/player_state.h"
#include "stages/scene8/sc8_boss.h"
#include "stages/scene8/sc8_boss_sets.h"
#include "sc8_sets_fixture.h"
#include "support/angles.h"

using Sc8Spirals = Sc8SetsTest;

// Over two whole cycles of spawner calls every record leaves but the first
// of each ring and the last, whose tick the wrap skips.
TEST_F(Sc8Spirals, SchedulesNeverLaunchTheRingStartsNorTheLastRecord) {
  struct Case {
    const char* set;
    void (*spawn)();
    const AimedShotRecord* records;
    int count, calls;
    std::set<int> neverLaunched;
  } cases[] = {
      {"Val20wA", Sc8Val20wA_Spawn, Sc8Val20wA, 36, 720, {0, 35}},
      {"Vall3014B", Sc8Vall3014B_Spawn, Sc8Vall3014B, 36, 720, {0, 35}},
      {"Vall3013C", Sc8Vall3013C_Spawn, Sc8Vall3013C, 108, 216, {0, 36, 72, 107}},
      {"Vall3014C", Sc8Vall3014C_Spawn, Sc8Vall3014C, 108, 216, {0, 36, 72, 107}},
  };
  for (const Case& c : cases) {
    ResetWithBossAt100();
    for (int n = 0; n < c.calls; ++n) c.spawn();
    for (int i = 0; i < c.count; ++i)
      EXPECT_EQ(c.records[i].active, c.neverLaunched.count(i) ? 0 : 1) << c.set << " record " << i;
  }
}

// Single spirals: from a counter of 0 the first shot (record 1) leaves on
// the 20th call, one more every 10 calls. Triple spirals: record k on call
// k + 1, each ring's headings starting again.
TEST_F(Sc8Spirals, LaunchTicksAndHeadings) {
  constexpr float step = 2 * kPi / 36;
  struct Case {
    const char* set;
    void (*spawn)();
    const AimedShotRecord* records;
    int record, call;
    float heading, x;
  } cases[] = {
      {"Val20wA", Sc8Val20wA_Spawn, Sc8Val20wA, 1, 20, -step, 320},
      {"Val21wA", Sc8Val21wA_Spawn, Sc8Val21wA, 2, 30, 2 * step, 320},
      {"Val21wB", Sc8Val21wB_Spawn, Sc8Val21wB, 34, 350, 34 * step, 420},
      {"Vall3013C", Sc8Vall3013C_Spawn, Sc8Vall3013C, 37, 38, -step, 235},
      {"Vall3014C", Sc8Vall3014C_Spawn, Sc8Vall3014C, 106, 107, 34 * step, 395},
  };
  for (const Case& c : cases) {
    ResetWithBossAt100();
    for (int n = 1; n < c.call; ++n) c.spawn();
    EXPECT_EQ(c.records[c.record].active, 0) << c.set << " before its call";
    c.spawn();
    ASSERT_EQ(c.records[c.record].active, 1) << c.set << " on call " << c.call;
    EXPECT_FLOAT_EQ(c.records[c.record].heading, c.heading) << c.set;
    EXPECT_FLOAT_EQ(c.records[c.record].x, c.x) << c.set;
    EXPECT_FLOAT_EQ(c.records[c.record].y, 130) << c.set;
  }
}

// Both turns fly against their heading: a shot at -10 degrees goes left and
// down, one at +10 degrees left and up.
TEST_F(Sc8Spirals, ShotsFlyAgainstTheirHeading) {
  struct Case {
    const char* set;
    void (*spawn)();
    void (*move)();
    const AimedShotRecord* records;
    float dyPerSecond;
  } cases[] = {
      {"Val20wA", Sc8Val20wA_Spawn, Sc8Val20wA_Move, Sc8Val20wA, +1},
      {"Val21wA", Sc8Val21wA_Spawn, Sc8Val21wA_Move, Sc8Val21wA, -1},
  };
  const float c10 = std::cos(kPi / 18) * 110;
  const float s10 = std::sin(kPi / 18) * 110;
  for (const Case& c : cases) {
    ResetWithBossAt100();
    PlayerAlive = 0;
    for (int n = 0; n < 20; ++n) c.spawn();
    ASSERT_EQ(c.records[1].active, 1) << c.set;
    FrameDelta = 0.1f;
    c.move();
    FrameDelta = 0;
    EXPECT_NEAR(c.records[1].x, 320 - c10 * 0.1f, 1e-3) << c.set;
    EXPECT_NEAR(c.records[1].y, 130 + c.dyPerSecond * s10 * 0.1f, 1e-3) << c.set;
  }
}
