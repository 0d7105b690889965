// The fourth boss's V rows: their launch cycles, the double spawn where two
// windows meet, the spread of a volley and the sideways slide of two sets.
#include <gtest/gtest.h>

#include "game/game_state.h"
#include "game/resets.h"
#include "stages/scene6/sc6_attack_schedule.h"
#include "stages/scene6/sc6_boss.h"
#include "stages/scene6/sc6_boss_sets.h"
#include "sc6_sets_fixture.h"
#include "support/record_checks.h"

using Sc6VRows = Sc6SetsTest;

// After a reset the k-th spawn call launches volley v when k modulo the
// cycle is its tick: calls between the last tick and the cycle's end
// launch nothing.
TEST_F(Sc6VRows, SpawnCallsLaunchOnTheirTicksOnly) {
  struct Case {
    const char* name;
    void (*spawn)();
    const ShotRecord* records;
    int calls;
    int volleysFlying;
  } cases[] = {
      {"402A", Sc6Val402A_Spawn, Sc6Val402A, 9, 0},     {"402A", Sc6Val402A_Spawn, Sc6Val402A, 10, 1},
      {"402A", Sc6Val402A_Spawn, Sc6Val402A, 149, 10},  {"402A", Sc6Val402A_Spawn, Sc6Val402A, 150, 10},
      {"402B", Sc6Val402B_Spawn, Sc6Val402B, 100, 10},  {"20241G", Sc6Val20241G_Spawn, Sc6Val20241G, 29, 0},
      {"20241G", Sc6Val20241G_Spawn, Sc6Val20241G, 30, 1}, {"20241G", Sc6Val20241G_Spawn, Sc6Val20241G, 359, 10},
  };
  for (const Case& c : cases) {
    Game_ResetStages();
    for (int k = 0; k < c.calls; ++k) c.spawn();
    EXPECT_EQ(ActiveCount(c.records, 50), 5 * c.volleysFlying) << c.name << " after " << c.calls << " calls";
  }
  // With the volleys still falling, the ticks of a second cycle launch
  // nothing new: 402A's call 160 finds volley 0 in flight.
  Game_ResetStages();
  for (int k = 0; k < 150; ++k) Sc6Val402A_Spawn();
  Sc6Val402A[0].y = 300;
  for (int k = 0; k < 10; ++k) Sc6Val402A_Spawn();
  EXPECT_EQ(Sc6Val402A[0].y, 300) << "a volley all in flight is skipped";
}

// At Difficulty 1 and counter 1200 two windows of 402B and 402C meet:
// their counters step twice that frame; at Difficulty 3 once.
TEST_F(Sc6VRows, MeetingWindowsSpawnTwiceAt1200OnlyAtDifficultyOne) {
  struct Case {
    int difficulty;
    int counter;
    int steps;
  } cases[] = {{1, 1200, 2}, {3, 1200, 1}, {1, 1119, 0}, {1, 1120, 1}, {1, 1201, 1}, {1, 1301, 0}, {3, 1150, 0}};
  for (const Case& c : cases) {
    Game_ResetStages();
    Difficulty = c.difficulty;
    Sc6Attack_Run(c.counter);
    EXPECT_EQ(Sc6Val402B[0].launchCounter, c.steps) << "difficulty " << c.difficulty << " counter " << c.counter;
    EXPECT_EQ(Sc6Val402C[0].launchCounter, c.steps) << "difficulty " << c.difficulty << " counter " << c.counter;
  }
}

// A volley of 402A leaves at x 170 from the boss in a V of heights; its
// outer columns move out at 100, its inner at 50 pixels per second; 20241E
// and 20241F also slide by 100 pixels per second to the right and the left.
TEST_F(Sc6VRows, VolleysSpreadAndTwoSetsSlide) {
  struct Case {
    const char* name;
    void (*spawn)();
    void (*move)();
    const ShotRecord* records;
    int tick;
    float launchX;
    float heights[5];
    float fall;
    float slide;
  } cases[] = {
      {"402A", Sc6Val402A_Spawn, Sc6Val402A_Move, Sc6Val402A, 10, 170, {90, 113, 120, 113, 90}, 155, 0},
      {"402C", Sc6Val402C_Spawn, Sc6Val402C_Move, Sc6Val402C, 10, 230, {60, 83, 90, 83, 60}, 155, 0},
      {"20241E", Sc6Val20241E_Spawn, Sc6Val20241E_Move, Sc6Val20241E, 10, 160, {60, 83, 90, 83, 60}, 120, 100},
      {"20241F", Sc6Val20241F_Spawn, Sc6Val20241F_Move, Sc6Val20241F, 10, 200, {60, 83, 90, 83, 60}, 120, -100},
      {"20241H", Sc6Val20241H_Spawn, Sc6Val20241H_Move, Sc6Val20241H, 30, 230, {60, 83, 90, 83, 60}, 120, 0},
  };
  const float spread[5] = {-100, -50, 0, 50, 100};
  for (const Case& c : cases) {
    Game_ResetStages();
    Sc6BossState.x = 100;
    Sc6BossState.y = 0;
    for (int k = 0; k < c.tick; ++k) c.spawn();
    FrameDelta = 0.1f;
    c.move();
    FrameDelta = 0;
    for (int col = 0; col < 5; ++col) {
      EXPECT_NEAR(c.records[col].x, 100 + c.launchX + (spread[col] + c.slide) * 0.1f, 1e-3) << c.name << " " << col;
      EXPECT_NEAR(c.records[col].y, c.heights[col] + c.fall * 0.1f, 1e-3) << c.name << " " << col;
    }
  }
}
