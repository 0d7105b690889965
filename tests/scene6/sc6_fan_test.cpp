// The fourth boss's fan bursts: which spawn calls launch which fan, the
// fifth fan of 7 that never flies, and the attack windows.
#include <gtest/gtest.h>

#include "game/game_state.h"
#include "game/resets.h"
#include "player/player_state.h"
#include "stages/scene6/sc6_attack_schedule.h"
#include "stages/scene6/sc6_boss.h"
#include "stages/scene6/sc6_boss_sets.h"
#include "sc6_sets_fixture.h"
#include "support/record_checks.h"

// The base fixture gives a started game with every set parked, the boss at (100, 0) and no time
// passing; the ship is also fixed at (300, 400) so every case starts alike.
class Sc6Fans : public Sc6SetsTest {
 protected:
  void SetUp() override {
    Sc6SetsTest::SetUp();
    PlayerX = 300;
    PlayerY = 400;
  }
};

// After k spawn calls, the groups launched so far; the pellets stand still
// at FrameDelta 0, so every launched group is still flying.
TEST_F(Sc6Fans, SpawnCallsLaunchTheirGroups) {
  struct Case {
    const char* name;
    void (*spawn)();
    const AimedShotRecord* records;
    int perFan;
    // The number of spawn calls made after a reset, and the whole fans expected active after them.
    int calls;
    int groupsFlying;
  } cases[] = {
      {"A", Sc6Val20241A_Spawn, Sc6Val20241A, 7, 29, 0},  {"A", Sc6Val20241A_Spawn, Sc6Val20241A, 7, 30, 1},
      {"A", Sc6Val20241A_Spawn, Sc6Val20241A, 7, 120, 4}, {"A", Sc6Val20241A_Spawn, Sc6Val20241A, 7, 300, 4},
      {"B", Sc6Val20241B_Spawn, Sc6Val20241B, 7, 300, 4}, {"C", Sc6Val20241C_Spawn, Sc6Val20241C, 5, 19, 0},
      {"C", Sc6Val20241C_Spawn, Sc6Val20241C, 5, 20, 1},  {"C", Sc6Val20241C_Spawn, Sc6Val20241C, 5, 89, 2},
      {"C", Sc6Val20241C_Spawn, Sc6Val20241C, 5, 110, 4}, {"D", Sc6Val20241D_Spawn, Sc6Val20241D, 5, 160, 5},
  };
  // The reset clears the launch counters, so each case counts its calls from zero.
  for (const Case& c : cases) {
    Game_ResetStages();
    for (int k = 0; k < c.calls; ++k) c.spawn();
    int groups = 0;
    // Group g covers records g*perFan to g*perFan+perFan-1, and each group must be either all
    // active or all idle. For fans of 7, group 4 starts at record 28, which is why the last check
    // below reads Sc6Val20241A + 28.
    for (int g = 0; g < 5; ++g) {
      const int flying = ActiveCount(c.records + g * c.perFan, c.perFan);
      EXPECT_TRUE(flying == 0 || flying == c.perFan) << c.name << " group " << g;
      groups += flying == c.perFan;
    }
    // Fans of 7 stop at four groups: 120 and 300 calls both give 4. Fans of 5 reach their fifth
    // group, as D does after 160 calls.
    EXPECT_EQ(groups, c.groupsFlying) << c.name << " after " << c.calls << " calls";
  }
  // The fifth fan of 7 never flies.
  EXPECT_EQ(ActiveCount(Sc6Val20241A + 28, 7), 0);
}

// Fans of 7 from (50, 80) and (210, 80), fans of 5 from (30, 130) and
// (330, 130) of the boss's corner.
TEST_F(Sc6Fans, FansLeaveFromTheirMuzzles) {
  struct Case {
    const char* name;
    void (*spawn)();
    const AimedShotRecord* records;
    int calls;
    // The expected place of record 0: the muzzle offset added to the boss corner.
    float x, y;
  } cases[] = {
      {"A", Sc6Val20241A_Spawn, Sc6Val20241A, 30, 150, 80},
      {"B", Sc6Val20241B_Spawn, Sc6Val20241B, 30, 310, 80},
      {"C", Sc6Val20241C_Spawn, Sc6Val20241C, 20, 130, 130},
      {"D", Sc6Val20241D_Spawn, Sc6Val20241D, 20, 430, 130},
  };
  for (const Case& c : cases) {
    Game_ResetStages();
    Sc6BossState.x = 100;
    Sc6BossState.y = 0;
    // With the corner at (100, 0), A's 150 is 100 + 50 and D's 430 is 100 + 330, both unchanged at
    // FrameDelta 0.
    for (int k = 0; k < c.calls; ++k) c.spawn();
    EXPECT_EQ(c.records[0].x, c.x) << c.name;
    EXPECT_EQ(c.records[0].y, c.y) << c.name;
  }
}

TEST_F(Sc6Fans, AttackWindowsStepTheirCountersAtEveryDifficulty) {
  struct Case {
    int difficulty;
    int counter;
    bool sevens, fives;
  } cases[] = {
      {1, 239, false, false}, {1, 240, true, false},  {3, 280, true, false},  {3, 281, false, false},
      {1, 499, false, false}, {3, 500, false, true},  {1, 700, false, true},  {2, 1300, false, true},
      {1, 1450, true, true},  {3, 1500, true, false}, {1, 1501, false, false},
  };
  for (const Case& c : cases) {
    Game_ResetStages();
    Difficulty = c.difficulty;
    // One run of the schedule at a single counter value: inside a window it makes one spawn call,
    // which record 0's launchCounter shows as 1.
    Sc6Attack_Run(c.counter);
    // The fans of 7 (A, B) step at 240 through 280; the fans of 5 (C, D) step from 500 through
    // 1300. At 1450 both step, at 1500 only the sevens do, and at 1501 neither does.
    EXPECT_EQ(Sc6Val20241A[0].launchCounter, c.sevens ? 1 : 0) << "counter " << c.counter;
    EXPECT_EQ(Sc6Val20241B[0].launchCounter, c.sevens ? 1 : 0) << "counter " << c.counter;
    EXPECT_EQ(Sc6Val20241C[0].launchCounter, c.fives ? 1 : 0) << "counter " << c.counter;
    EXPECT_EQ(Sc6Val20241D[0].launchCounter, c.fives ? 1 : 0) << "counter " << c.counter;
  }
}
