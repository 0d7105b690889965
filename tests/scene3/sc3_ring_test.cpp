// The second boss's rings: pairs of rings of 12 from two points of the boss
// at their ticks, the first shot of each ring on the aim, the bounds and
// the ship box, the 24-cell strip; and the fifth boss's ring set, which the
// second stage moves and draws without ever launching it.
#include <gtest/gtest.h>

#include <cmath>

#include "game/resets.h"
#include "game/scenes.h"
#include "game/screen_layout.h"
#include "game/stage_clock.h"
#include "player/player_state.h"
#include "stages/scene3/sc3_boss.h"
#include "stages/scene3/sc3_boss_sets.h"
#include "stages/scene8/sc8_boss_sets.h"
#include "sc3_fixture.h"
#include "support/angles.h"

namespace {

class Sc3Rings : public Sc3SetsTest {
 protected:
  void SetUp() override {
    Sc3SetsTest::SetUp();
    PlaceBoss(200, 0);
  }
};

// Over one 200-call cycle ring g leaves whole on its tick from the boss's
// corner plus (140, 130) and (340, 130): with the aim point straight below
// the left muzzle, record 12g + j of the left set flies at 90 + 30j
// degrees, whole turns aside.
TEST_F(Sc3Rings, RingsLeaveInPairsAtTheirTicks) {
  PlayerX = 200 + 140 - 20;
  PlayerY = 500;
  const int ticks[] = {30, 50, 90, 110, 130, 150};
  int launchedAt[72] = {};
  for (int call = 1; call <= 200; ++call) {
    Sc3Val20241A_Spawn();
    Sc3Val20241B_Spawn();
    for (int i = 0; i < 72; ++i) {
      AimedShotRecord& a = Sc3Val20241A[i];
      AimedShotRecord& b = Sc3Val20241B[i];
      if (a.active == 0) continue;
      launchedAt[i] = call;
      EXPECT_EQ(b.active, 1) << "the right ring leaves with the left one, record " << i;
      EXPECT_TRUE(a.x == 340 && a.y == 130 && a.x0 == 340 && a.speed == 140) << i;
      EXPECT_TRUE(b.x == 540 && b.y == 130 && b.speed == 140) << i;
      const float turns = std::remainder(a.heading - (90 + 30 * (i % 12)) * kDeg, 2 * kPi);
      EXPECT_NEAR(turns, 0, 1e-4) << i;
      a.active = b.active = 0;
    }
  }
  for (int i = 0; i < 72; ++i) EXPECT_EQ(launchedAt[i], ticks[i / 12]) << i;
}

// With the ship to the upper left of the muzzle the half turn comes after
// the ring offset: the first shot still flies at the aim point.
TEST_F(Sc3Rings, TheFirstShotAimsUpAndLeft) {
  Sc3BossState.y = 300;
  PlayerX = 100;
  PlayerY = 50;
  for (int call = 0; call < 30; ++call) Sc3Val20241A_Spawn();
  const AimedShotRecord& first = Sc3Val20241A[0];
  const float dx = 120 - 340.0f, dy = 70 - 430.0f;
  EXPECT_NEAR(std::cos(first.heading), dx / std::hypot(dx, dy), 1e-5);
  EXPECT_NEAR(std::sin(first.heading), dy / std::hypot(dx, dy), 1e-5);
}

TEST_F(Sc3Rings, FreedBeyondTheirBoundsAndByTheBomb) {
  const float right = static_cast<float>(ScreenLayout.rightOffscreen);
  const float bottom = static_cast<float>(BottomY(600));
  struct Case {
    float x, y;
    bool bomb;
    bool stays;
  } cases[] = {{right, 300, false, true},  {right + 0.5f, 300, false, false}, {-20, 300, false, true},
               {-20.5f, 300, false, false}, {300, -20, false, true},          {300, -20.5f, false, false},
               {300, bottom, false, true},  {300, bottom + 0.5f, false, false}, {300, 300, true, false}};
  PlayerAlive = 0;
  for (const Case& c : cases) {
    Sc3Val20241B[3] = AimedShotRecord{0, 0, c.x, c.y, 0, 0, 0, 0, 0, 0, 1};
    BombActive = c.bomb ? 1 : 0;
    Sc3Val20241B_Move();
    EXPECT_EQ(Sc3Val20241B[3].active == 1, c.stays) << c.x << ", " << c.y;
  }
}

TEST_F(Sc3Rings, ShipBoxEdges) {
  PlayerX = 300;
  PlayerY = 300;
  struct Case {
    float dx, dy;
    bool kills;
  } cases[] = {{10, 20, true}, {30, 30, true}, {9.5f, 25, false}, {30.5f, 25, false}, {20, 19.5f, false},
               {20, 30.5f, false}};
  for (const Case& c : cases) {
    PlayerAlive = 1;
    Sc3Val20241A[0] = AimedShotRecord{0, 0, 300 + c.dx, 300 + c.dy, 0, 0, 0, 0, 0, 0, 1};
    Sc3Val20241A_Move();
    EXPECT_EQ(PlayerAlive == 0, c.kills) << c.dx << ", " << c.dy;
    EXPECT_EQ(Sc3Val20241A[0].active, 1) << "the shot flies on";
  }
}

TEST_F(Sc3Rings, EveryRecordStepsThroughTwentyFourCells) {
  for (AimedShotRecord& r : Sc3Val20241A) r.animFrame = 23;
  Sc3Val20241A[1].animFrame = 5;
  Sc3Val20241A_Draw();
  EXPECT_EQ(Sc3Val20241A[0].animFrame, 0);
  EXPECT_EQ(Sc3Val20241A[1].animFrame, 6);
  EXPECT_EQ(Sc3Val20241A[71].animFrame, 0);
}

// A window of 101 calls launches the rings at 30, 50 and 90; the next
// window goes on from 101.
TEST_F(Sc3Rings, ALaterWindowGoesOnFromTheCount) {
  PlayerX = PlayerY = 300;
  for (int call = 0; call < 101; ++call) Sc3Val20241A_Spawn();
  for (int i = 0; i < 72; ++i) EXPECT_EQ(Sc3Val20241A[i].active, i < 36 ? 1 : 0) << i;
  for (int call = 0; call < 9; ++call) Sc3Val20241A_Spawn();
  EXPECT_EQ(Sc3Val20241A[36].active, 1) << "tick 110 on the ninth call of the next window";
}

// In scene 3 the fifth boss's sets are moved and drawn on every frame and
// never launched: they stay parked through a whole fight (the drifting ones
// drift sideways where they are parked).
TEST_F(Sc3Rings, FifthStageSetsStayParkedInSceneThree) {
  Game_ResetForNewGame();
  SceneNumber = 3;
  Difficulty = 3;
  NoDeath = 1;
  Sc3BossState.pathTimer = 150;
  Sc3BossState.hp = 900;
  FrameDelta = 1.0f / 60;
  for (int f = 0; f < 3710; ++f) {
    StageClock = 2000;
    Sc3Stage_Frame();
  }
  int sc3Launched = 0;
  for (const AimedShotRecord& r : Sc3Val20241A) sc3Launched += r.launchCounter > 0;
  EXPECT_GT(sc3Launched, 0) << "the second boss's own rings ran";
  for (const AimedShotRecord& r : Sc8Val20241A) {
    ASSERT_EQ(r.active, 0);
    ASSERT_EQ(r.x, -500);
    ASSERT_EQ(r.y, 2550);
    ASSERT_EQ(r.launchCounter, 0);
  }
  struct ShotSet {
    const char* name;
    const ShotRecord* records;
    int count;
  } shotSets[] = {
      {"Sc8Val405A", Sc8Val405A, 20},   {"Sc8Val405B", Sc8Val405B, 20},   {"Sc8Val20241E", Sc8Val20241E, 50},
      {"Sc8Val20241F", Sc8Val20241F, 50}, {"Sc8Val20241G", Sc8Val20241G, 50}, {"Sc8Vall20A", Sc8Vall20A, 50},
      {"Sc8Vall20B", Sc8Vall20B, 50},   {"Sc8Val12A", Sc8Val12A, 2},       {"Sc8Val12D", Sc8Val12D, 3},
      {"Sc8Val12G", Sc8Val12G, 4},
  };
  for (const ShotSet& set : shotSets)
    for (int i = 0; i < set.count; ++i) {
      ASSERT_EQ(set.records[i].active, 0) << set.name << " " << i;
      ASSERT_EQ(set.records[i].y, 2550) << set.name << " " << i;
      ASSERT_EQ(set.records[i].launchCounter, 0) << set.name << " " << i;
    }
}

}  // namespace
