// The scene-9 boss's attack windows at their bounds, seen in what each
// spawn call leaves behind: a V row's or a ring's launch counter steps once
// per call, a split drop launches its idle records.
#include <gtest/gtest.h>

#include "game/game_state.h"
#include "game/resets.h"
#include "stages/scene9/sc9_attack_schedule.h"
#include "stages/scene9/sc9_boss.h"
#include "stages/scene9/sc9_boss_sets.h"
#include "stages/scene8/sc8_boss_sets.h"
#include "support/game_fixture.h"

class Sc9Attack : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    Game_ResetStages();
  }
};

TEST_F(Sc9Attack, WindowsIncludeBothBoundsAndMeetingWindowsCallTwice) {
  struct Case {
    int counter;
    int val402C, val402A, vall20A, ring;  // spawn calls seen in the counters
    bool splits;
  } cases[] = {
      {19, 0, 0, 0, 0, false},  {20, 1, 0, 0, 0, false},   {80, 1, 1, 0, 0, false},
      {81, 0, 1, 0, 0, false},  {160, 0, 1, 1, 0, false},  {161, 0, 0, 1, 0, false},
      {260, 0, 0, 1, 1, false}, {261, 0, 0, 0, 1, false},  {360, 0, 0, 1, 1, false},
      {361, 0, 0, 1, 0, false}, {389, 0, 0, 1, 0, false},  {390, 0, 0, 1, 0, true},
      {460, 1, 0, 1, 1, true},  {461, 1, 0, 0, 1, false},  {800, 2, 1, 0, 1, false},
      {801, 1, 1, 0, 0, false}, {1000, 1, 1, 0, 1, false}, {1050, 1, 1, 0, 1, false},
      {1051, 1, 1, 0, 0, false}, {1139, 1, 1, 0, 0, false}, {1140, 1, 1, 0, 0, true},
      {1200, 1, 1, 0, 0, true}, {1201, 1, 1, 0, 0, false}, {1220, 1, 1, 0, 0, false},
      {1221, 0, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    Game_ResetStages();
    Sc9Attack_Run(c.counter);
    EXPECT_EQ(Sc9Val402C[0].launchCounter, c.val402C) << "c " << c.counter;
    EXPECT_EQ(Sc9Val402D[0].launchCounter, c.val402C) << "c " << c.counter;
    EXPECT_EQ(Sc9Val402A[0].launchCounter, c.val402A) << "c " << c.counter;
    EXPECT_EQ(Sc9Val402B[0].launchCounter, c.val402A) << "c " << c.counter;
    EXPECT_EQ(Sc9Vall20A[0].launchCounter, c.vall20A) << "c " << c.counter;
    EXPECT_EQ(Sc8Val20241H[0].launchCounter, c.ring) << "c " << c.counter;
    EXPECT_EQ(Sc9Val1A[0].active == 1, c.splits) << "c " << c.counter;
    EXPECT_EQ(Sc9Val1I[3].active == 1, c.splits) << "c " << c.counter;
  }
}

// A volley of five leaves the boss in the V profile, outer shots highest,
// and opens at 100, 50, 0, 50 and 100 pixels per second.
TEST_F(Sc9Attack, AVolleyLeavesInTheVProfileAndOpens) {
  Sc9BossState.x = 100;
  Sc9BossState.y = 0;
  FrameDelta = 1.0f / 60;
  for (int i = 0; i < 60; ++i) Sc9Val402A_Spawn();
  const float profile[] = {60, 83, 90, 83, 60};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Sc9Val402A[k].y, profile[k]) << "position " << k;
  EXPECT_EQ(Sc9Val402A[0].x, 280);
  const float x[5] = {Sc9Val402A[0].x, Sc9Val402A[1].x, Sc9Val402A[2].x, Sc9Val402A[3].x, Sc9Val402A[4].x};
  Sc9Val402A_Move();
  const float speed[] = {-100, -50, 0, 50, 100};
  for (int k = 0; k < 5; ++k)
    EXPECT_NEAR(Sc9Val402A[k].x - x[k], speed[k] / 60, 1e-3) << "position " << k;
}

// The ring set launches from the scene-8 boss, parked below the field: its
// shots are freed by their first move, unseen.
TEST_F(Sc9Attack, TheRingLeavesTheParkedBossAndIsFreedAtOnce) {
  FrameDelta = 1.0f / 60;
  for (int i = 0; i < 30; ++i) Sc8Val20241H_Spawn();
  EXPECT_EQ(Sc8Val20241H[0].active, 1);
  EXPECT_GT(Sc8Val20241H[0].y, 600);
  Sc8Val20241H_Move();
  for (int i = 0; i < 30; ++i) EXPECT_EQ(Sc8Val20241H[i].active, 0) << "record " << i;
}
