// The fourth boss's beams: a strike every fifth frame, a kill only on the
// strike frame and only inside the beam's box, the flash after a reset, and
// the attack windows that strike them.
#include <gtest/gtest.h>

#include "game/game_state.h"
#include "game/resets.h"
#include "player/player_state.h"
#include "stages/scene6/sc6_attack_schedule.h"
#include "stages/scene6/sc6_boss.h"
#include "stages/scene6/sc6_boss_sets.h"
#include "support/game_fixture.h"

class Sc6Beam : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    Game_ResetStages();
    Sc6BossState.x = 200;
    Sc6BossState.y = 10;
    Sc6Valarm51A.flashFrame = 0;
    Sc6Valarm51B.flashFrame = 0;
    PlayerAlive = 1;
  }

  // The ship's corner at (dx, dy) from the left beam's strike point.
  static void ShipFromLeftBeam(float dx, float dy) {
    PlayerX = 200 + 36 - dx;
    PlayerY = 10 + 205 - dy;
  }
};

// Called as the stage frame calls them, the strike in the boss phase and
// the flash in the boss weapons' drawing: the strike comes on frames 0, 5,
// 10 and 15, and only those frames kill the ship that stays in the beam.
TEST_F(Sc6Beam, StrikesEveryFifthFrameAndKillsOnlyThen) {
  ShipFromLeftBeam(0, 0);
  for (int frame = 0; frame < 20; ++frame) {
    PlayerAlive = 1;
    Sc6Valarm51A_Move();
    const bool strike = frame % 5 == 0;
    EXPECT_EQ(PlayerAlive, strike ? 0 : 1) << "frame " << frame;
    Sc6Valarm51A_Draw();
    EXPECT_EQ(Sc6Valarm51A.flashFrame, strike ? 1 : (frame % 5 + 1) % 5) << "frame " << frame;
    EXPECT_EQ(Sc6Valarm51A.active, frame % 5 == 4 ? 0 : 1) << "frame " << frame;
  }
}

TEST_F(Sc6Beam, KillsOnlyInsideItsBoxWithEveryEdgeIncluded) {
  struct Case {
    float dx, dy;  // the beam's corner less the ship's
    bool dies;
  } cases[] = {
      {-60, 0, true},  {-60.1f, 0, false}, {30, 0, true},   {30.1f, 0, false},
      {0, -220, true}, {0, -220.1f, false}, {0, 30, true},  {0, 30.1f, false},
      {-60, -220, true}, {30, 30, true},    {31, -221, false},
  };
  for (const Case& c : cases) {
    Game_ResetStages();
    Sc6BossState.x = 200;
    Sc6BossState.y = 10;
    PlayerAlive = 1;
    ShipFromLeftBeam(c.dx, c.dy);
    Sc6Valarm51A_Move();
    EXPECT_EQ(PlayerAlive == 0, c.dies) << c.dx << ", " << c.dy;
  }
}

// A ship that moves into a flashing beam lives; the strike point does not
// follow the boss.
TEST_F(Sc6Beam, FlashNeitherKillsNorFollowsTheBoss) {
  ShipFromLeftBeam(100, 100);
  Sc6Valarm51A_Move();
  Sc6Valarm51A_Draw();
  ASSERT_EQ(PlayerAlive, 1);
  Sc6BossState.x = 300;
  ShipFromLeftBeam(0, 0);
  PlayerX -= 100;  // the boss moved, the beam did not: keep the ship at the beam
  Sc6Valarm51A_Move();
  EXPECT_EQ(PlayerAlive, 1);
  EXPECT_EQ(Sc6Valarm51A.x, 236);
  EXPECT_EQ(Sc6Valarm51B.active, 0);
}

// A reset with a flash step of 7: the first strike kills but shows no
// flash, and the next strike comes on the next frame.
TEST_F(Sc6Beam, AfterAResetWithFlashStep7TheSecondStrikeFollowsAtOnce) {
  Sc6Valarm51A.flashFrame = 7;
  ShipFromLeftBeam(0, 0);
  Sc6Valarm51A_Move();
  EXPECT_EQ(PlayerAlive, 0);
  Sc6Valarm51A_Draw();
  EXPECT_EQ(Sc6Valarm51A.active, 0);
  EXPECT_EQ(Sc6Valarm51A.flashFrame, 0);
  PlayerAlive = 1;
  Sc6Valarm51A_Move();
  EXPECT_EQ(PlayerAlive, 0);
  Sc6Valarm51A_Draw();
  EXPECT_EQ(Sc6Valarm51A.flashFrame, 1);
}

TEST_F(Sc6Beam, ResetParksBothBeamsWithAFlashStepBelow10) {
  Sc6Valarm51A = {3, 10, 10, 1};
  Sc6Valarm51B = {2, 10, 10, 1};
  Game_ResetStages();
  for (const BeamStrikeRecord* r : {&Sc6Valarm51A, &Sc6Valarm51B}) {
    EXPECT_EQ(r->active, 0);
    EXPECT_EQ(r->x, -500);
    EXPECT_EQ(r->y, 2550);
    EXPECT_GE(r->flashFrame, 0);
    EXPECT_LT(r->flashFrame, 10);
  }
}

// The beams strike in 300..600 and 1000..1300 at Difficulty 2 and 3, never
// at Difficulty 1.
TEST_F(Sc6Beam, AttackWindowsStrikeOnlyOnTheHarderDifficulties) {
  struct Case {
    int difficulty;
    int counter;
    bool strikes;
  } cases[] = {
      {3, 299, false}, {3, 300, true},  {3, 600, true},  {3, 601, false}, {3, 999, false},
      {3, 1000, true}, {3, 1300, true}, {3, 1301, false}, {2, 450, true}, {1, 300, false},
      {1, 450, false}, {1, 1300, false},
  };
  for (const Case& c : cases) {
    Game_ResetStages();
    Difficulty = c.difficulty;
    Sc6Attack_Run(c.counter);
    EXPECT_EQ(Sc6Valarm51A.active == 1, c.strikes) << "difficulty " << c.difficulty << " counter " << c.counter;
    EXPECT_EQ(Sc6Valarm51B.active == 1, c.strikes) << "difficulty " << c.difficulty << " counter " << c.counter;
  }
}
