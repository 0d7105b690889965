// The second boss's snakes and fans: their headings around the aim, the
// snakes freed whole on their slowest shot and never by the bomb, and the
// fans' groups at their ticks.
#include <gtest/gtest.h>

#include <cmath>

#include "game/resets.h"
#include "player/player_state.h"
#include "stages/scene3/sc3_boss.h"
#include "stages/scene3/sc3_boss_sets.h"
#include "sc3_fixture.h"
#include "support/angles.h"

namespace {

class Sc3AimedSets : public Sc3SetsTest {
 protected:
  void SetUp() override {
    Sc3SetsTest::SetUp();
    PlayerAlive = 0;
  }
};

// With the aim point straight below a muzzle, each snake flies at 90
// degrees plus its turn, all five shots from the muzzle.
TEST_F(Sc3AimedSets, SnakesFanOutFromTheAimInEighteenDegreeSteps) {
  struct Case {
    const char* name;
    void (*spawn)();
    AimedShotRecord* records;
    float muzzleX;
    float degrees;
  } cases[] = {
      {"Sc3Vall301A", Sc3Vall301A_Spawn, Sc3Vall301A, 115, 90 + 54}, {"Sc3Vall301B", Sc3Vall301B_Spawn, Sc3Vall301B, 115, 90 + 36},
      {"Sc3Vall301C", Sc3Vall301C_Spawn, Sc3Vall301C, 115, 90 + 18}, {"Sc3Vall302A", Sc3Vall302A_Spawn, Sc3Vall302A, 115, 90},
      {"Sc3Vall301D", Sc3Vall301D_Spawn, Sc3Vall301D, 115, 90 - 18}, {"Sc3Vall301E", Sc3Vall301E_Spawn, Sc3Vall301E, 115, 90 - 36},
      {"Sc3Vall301F", Sc3Vall301F_Spawn, Sc3Vall301F, 355, 90 - 54}, {"Sc3Vall301G", Sc3Vall301G_Spawn, Sc3Vall301G, 355, 90 - 36},
      {"Sc3Vall301H", Sc3Vall301H_Spawn, Sc3Vall301H, 355, 90 - 18}, {"Sc3Vall302B", Sc3Vall302B_Spawn, Sc3Vall302B, 355, 90},
      {"Sc3Vall301I", Sc3Vall301I_Spawn, Sc3Vall301I, 355, 90 + 18}, {"Sc3Vall301J", Sc3Vall301J_Spawn, Sc3Vall301J, 355, 90 + 36},
  };
  const float speeds[] = {170, 200, 230, 250, 270};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerX = 150 + c.muzzleX - 15;
    PlayerY = 400;
    c.spawn();
    for (int k = 0; k < 5; ++k) {
      const AimedShotRecord& r = c.records[k];
      ASSERT_EQ(r.active, 1) << k;
      EXPECT_EQ(r.x, 150 + c.muzzleX) << k;
      EXPECT_EQ(r.y, 100) << k;
      EXPECT_EQ(r.speed, speeds[k]) << k;
      EXPECT_NEAR(r.heading, c.degrees * kDeg, 1e-5) << k;
    }
  }
}

// The line lives while its slowest shot (record 0) stays inside -30..800
// by -30..600, bounds included, however far the others have flown; then
// all five go free where they stand. The bomb frees none.
TEST_F(Sc3AimedSets, SnakesAreFreedWholeOnTheirSlowestShotOnly) {
  PlayerX = 250;
  PlayerY = 400;
  struct Case {
    float x0, y0;
    bool lives;
  } cases[] = {{-30, 300, true}, {-30.5f, 300, false}, {300, -30, true}, {300, -30.5f, false},
               {static_cast<float>(ScreenLayout.rightOffscreen), 300, true},
               {static_cast<float>(ScreenLayout.rightOffscreen) + 0.5f, 300, false},
               {300, static_cast<float>(BottomY(600)), true}, {300, BottomY(600) + 0.5f, false}};
  for (const Case& c : cases) {
    Game_ResetStages();
    Sc3BossState.x = 150;
    Sc3BossState.y = 0;
    Sc3Vall301A_Spawn();
    Sc3Vall301A[0].x = c.x0;
    Sc3Vall301A[0].y = c.y0;
    Sc3Vall301A[4].x = 5000;  // the fastest shot far off the field
    BombActive = 1;
    Sc3Vall301A_Move();
    BombActive = 0;
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Sc3Vall301A[k].active == 1, c.lives) << c.x0 << ", " << c.y0 << " record " << k;
    EXPECT_EQ(Sc3Vall301A[4].x, 5000) << "freed where it stands, not parked";
  }
}

TEST_F(Sc3AimedSets, AFlyingSnakeIsNotLaunchedAgain) {
  PlayerX = 250;
  PlayerY = 400;
  Sc3Vall302A_Spawn();
  FrameDelta = 0.1f;
  Sc3Vall302A_Move();
  FrameDelta = 0;
  const float y = Sc3Vall302A[0].y;
  Sc3Vall302A_Spawn();
  EXPECT_EQ(Sc3Vall302A[0].y, y);
}

// Group g of a fan leaves whole at its tick from the muzzle, spread 12
// degrees a shot around the aim: 3 shots from -12, 7 from -36, 11 from -60.
TEST_F(Sc3AimedSets, FanGroupsAtTheirTicks) {
  struct Case {
    const char* name;
    void (*spawn)();
    AimedShotRecord* records;
    int count;
    float muzzleX;
  } cases[] = {
      {"Sc3Val40l2A", Sc3Val40l2A_Spawn, Sc3Val40l2A, 15, 130}, {"Sc3Val40l2B", Sc3Val40l2B_Spawn, Sc3Val40l2B, 15, 330},
      {"Sc3Val40l2C", Sc3Val40l2C_Spawn, Sc3Val40l2C, 35, 110}, {"Sc3Val40l2D", Sc3Val40l2D_Spawn, Sc3Val40l2D, 35, 350},
      {"Sc3Val40l2E", Sc3Val40l2E_Spawn, Sc3Val40l2E, 55, 230}, {"Sc3Val40l2F", Sc3Val40l2F_Spawn, Sc3Val40l2F, 55, 100},
      {"Sc3Val40l2G", Sc3Val40l2G_Spawn, Sc3Val40l2G, 55, 360},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int width = c.count / 5;
    PlayerX = 150 + c.muzzleX - 10;
    PlayerY = 400;
    for (int call = 1; call <= 260; ++call) {
      c.spawn();
      for (int i = 0; i < c.count; ++i) {
        AimedShotRecord& r = c.records[i];
        if (r.active == 0) continue;
        const int group = i / width, place = i % width;
        EXPECT_EQ(call, 40 * (group + 1)) << i;
        EXPECT_EQ(r.x, 150 + c.muzzleX) << i;
        EXPECT_EQ(r.y, 130) << i;
        EXPECT_EQ(r.speed, 220) << i;
        EXPECT_NEAR(r.heading, (90 + 12 * (place - (width - 1) / 2)) * kDeg, 1e-5) << i;
        r.active = 0;
      }
    }
  }
}

TEST_F(Sc3AimedSets, FanShotsLeaveBeyondMinusForty) {
  struct Case {
    float x, y;
    bool stays;
  } cases[] = {{-40, 300, true}, {-40.5f, 300, false}, {300, -40, true}, {300, -40.5f, false}};
  for (const Case& c : cases) {
    Sc3Val40l2E[3] = AimedShotRecord{0, 0, c.x, c.y, 0, 0, 0, 0, 0, 0, 1};
    Sc3Val40l2E_Move();
    EXPECT_EQ(Sc3Val40l2E[3].active == 1, c.stays) << c.x << ", " << c.y;
  }
}

}  // namespace
