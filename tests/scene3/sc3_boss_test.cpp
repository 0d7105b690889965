// The second stage's boss: its path windows, riser, smoke, lock marks and
// defeat blasts.
#include <gtest/gtest.h>

#include "engine/qz_random.h"
#include "game/resets.h"
#include "game/screen_layout.h"
#include "game/sprite_assets.h"
#include "stages/scene3/sc3_boss.h"
#include "support/game_fixture.h"
#include "support/picture_checks.h"
#include "support/stage_frame_fixture.h"

namespace {

// The boss's home x on the field, used by the path, hold and riser checks below.
constexpr float kHomeX = static_cast<float>(FieldX(150));

}  // namespace

using Sc3BossTest = StageBossFixture;

// Each value is set away from its reset state first, so every expectation after the reset shows a
// write rather than a value already there; the hit flag and seen mark are expected to survive.
TEST_F(Sc3BossTest, ResetParksTheBossAndKeepsItsHitMarks) {
  Sc3BossState.hitFlag = 1;
  Sc3BossState.hitSeen = 1;
  Sc3BossState.hp = 3;
  Sc3BossState.attackCounter = 900;
  Sc3BossState.pathTimer = 200;
  Sc3BossRiser = {150, 40, 500};
  Sc3BossBlasts[7] = {2, 10, 10};
  Sc3BossSmallBlasts[5] = {8, 10, 10};
  Game_ResetStages();
  EXPECT_EQ(Sc3BossState.x, -500);
  EXPECT_EQ(Sc3BossState.y, 2550);
  EXPECT_EQ(Sc3BossState.hp, 1000);
  EXPECT_EQ(Sc3BossState.attackCounter, 0);
  EXPECT_EQ(Sc3BossState.pathTimer, 0);
  EXPECT_EQ(Sc3BossState.hitFlag, 1) << "this boss keeps its hit marks";
  EXPECT_EQ(Sc3BossState.hitSeen, 1);
  EXPECT_EQ(Sc3BossRiser.x, -500);
  EXPECT_EQ(Sc3BossRiser.y, 2550);
  EXPECT_EQ(Sc3BossRiser.speed, 0);
  EXPECT_EQ(Sc3BossBlasts[7].animFrame, 0);
  EXPECT_EQ(Sc3BossSmallBlasts[5].y, 2550);
}

// Every lock point of both tables, the fifth included, is cleared by the
// common reset.
TEST_F(Sc3BossTest, CommonResetClearsAllFiveLockPointsOfBothTables) {
  // Every slot of both tables gets a locked, nonzero entry, so a reset that stopped short of the
  // fifth slot would fail.
  for (int i = 0; i < Sc3BossLockPoints; ++i) {
    Sc3BossLockOnTargetsL[i] = {1, 2, 1, 0};
    Sc3BossLockOnTargetsR[i] = {1, 2, 1, 0};
  }
  // The common reset, not the stage reset, is the one expected to clear the lock tables.
  Game_ResetCommon();
  for (int i = 0; i < Sc3BossLockPoints; ++i) {
    for (const LockOnTarget* t : {&Sc3BossLockOnTargetsL[i], &Sc3BossLockOnTargetsR[i]}) {
      EXPECT_EQ(t->x, -500) << i;
      EXPECT_EQ(t->y, 500) << i;
      EXPECT_EQ(t->locked, 0) << i;
    }
  }
}

TEST_F(Sc3BossTest, PathWindowsOnTheirBorders) {
  // From the values, each case holds a path timer, the boss position before one move, the position
  // expected after it and the timer expected after it; e.g. at 91 the boss goes from (home, -400)
  // down by 93/60, and at 331 the timer wraps to 145.
  const BossPathCase cases[] = {
      {"60 is still a gap", 60, 7, 8, 7, 8, 60},
      {"just past 60 the boss waits above the field", 60.1f, 7, 8, kHomeX, -400, 60.1f},
      {"91 starts the descent", 91, kHomeX, -400, kHomeX, -400 + 93.0f / 60, 91},
      {"135 descends, then the hold places it", 135, 5, -20, kHomeX, 0, 135},
      {"162 holds, then the first swing starts", 162, 5, 0, kHomeX + 80.0f / 60, 0, 162},
      {"between 171 and 172 nothing moves", 171.5f, 300, 0, 300, 0, 171.5f},
      {"172 swings back", 172, 300, 0, 300 - 80.0f / 60, 0, 172},
      {"241 returns home", 241, 300, 0, kHomeX, 0, 241},
      {"330 is the last swing", 330, 300, 0, 300 + 100.0f / 60, 0, 330},
      {"331 loops to 145, inside the hold", 331, 300, 0, 300, 0, 145},
  };
  ExpectBossPath(Sc3Boss, cases);
  // After the loop the next call finds the boss in the hold, at home.
  Sc3BossState.x = 300;
  // The timer was left at 145 by the last case; one more move from x 300 lands at home, as the 135
  // case shows the hold placing the boss there.
  Boss_Move(Sc3Boss);
  EXPECT_EQ(Sc3BossState.x, kHomeX);
}

TEST_F(Sc3BossTest, RiserSweepsUpAndIsParkedOnceAbove480) {
  Sc3BossState.pathTimer = 0;
  // At timer 0 the move launches the riser: home x, the bottom row, speed 500.
  Boss_Move(Sc3Boss);
  EXPECT_EQ(Sc3BossRiser.x, kHomeX);
  EXPECT_EQ(Sc3BossRiser.y, BottomY(600));
  EXPECT_EQ(Sc3BossRiser.speed, 500);
  struct Case {
    float yBefore;
    float expectY;  // rises 500 x 0.02 = 10 pixels a call
  } cases[] = {{100, 90}, {-470, -480}, {-471, 2550}};
  // 500 x 0.02 = 10 pixels a call: -470 rises to -480 and is kept, -471 would reach -481 and is
  // parked at (-500, 2550) with speed 0.
  FrameDelta = 0.02f;
  for (const Case& c : cases) {
    Sc3BossRiser = {kHomeX, c.yBefore, 500};
    // Timer 30 rather than 0, so the call moves the riser from the placed position instead of
    // launching it again.
    Sc3BossState.pathTimer = 30;
    Boss_Move(Sc3Boss);
    EXPECT_FLOAT_EQ(Sc3BossRiser.y, c.expectY) << c.yBefore;
    EXPECT_EQ(Sc3BossRiser.x, c.expectY == 2550 ? -500 : kHomeX) << c.yBefore;
    EXPECT_EQ(Sc3BossRiser.speed, c.expectY == 2550 ? 0 : 500) << c.yBefore;
  }
}

TEST_F(Sc3BossTest, SmokePuffsFollowTheHitPoints) {
  // A transparent body, so that only the smoke reaches the back buffer.
  SpriteAssets::BOSS71 = qzDraw::CreateObject(500, 400, 1);
  const int X = FieldX(150);
  struct Case {
    float hp;
    bool low, high;  // the pair low on the body, the pair higher and further out
  } cases[] = {{91, false, false}, {90, true, false}, {71, true, false}, {70, true, true}, {1, true, true},
               {0, false, false}};
  for (const Case& c : cases) {
    // The stage is reset for each case so puffs or state from the previous hp cannot remain.
    Game_ResetStages();
    Sc3BossState.x = static_cast<float>(X);
    Sc3BossState.y = 0;
    Sc3BossState.hp = c.hp;
    Sc3BossState.defeatTimer = -1e6f;  // keep a defeat from ending the stage
    qzDraw::Clear();
    Boss_Draw(Sc3Boss);
    // Cell 0: low puffs at (x + 150, 70) and (x + 270, 70), high ones at
    // (x + 90, 0) and (x + 330, 0), each 80x80; the areas below do not
    // overlap another puff.
    const bool lowLeft = LitPixels(SnapshotBackBuffer(), X + 175, 100, X + 230, 150) > 0;
    const bool lowRight = LitPixels(SnapshotBackBuffer(), X + 270, 100, X + 325, 150) > 0;
    const bool highLeft = LitPixels(SnapshotBackBuffer(), X + 90, 0, X + 145, 60) > 0;
    const bool highRight = LitPixels(SnapshotBackBuffer(), X + 355, 0, X + 410, 60) > 0;
    EXPECT_EQ(lowLeft, c.low) << "hp " << c.hp;
    EXPECT_EQ(lowRight, c.low) << "hp " << c.hp;
    EXPECT_EQ(highLeft, c.high) << "hp " << c.hp;
    EXPECT_EQ(highRight, c.high) << "hp " << c.hp;
  }
}

TEST_F(Sc3BossTest, OnlyTheRightLockTableShowsMarks) {
  SpriteAssets::BOSS71 = qzDraw::CreateObject(500, 400, 1);
  // Both lock entries sit in slot 4, the fifth point, with the body moved off the field so only
  // marks can light the sampled areas.
  Sc3BossState.x = Sc3BossState.y = -1000;  // the body off the field
  Sc3BossLockOnTargetsL[4] = {FieldX(200), 20, 1, 0};
  Sc3BossLockOnTargetsR[4] = {FieldX(300), 300, 1, 0};
  qzDraw::Clear();
  Boss_Draw(Sc3Boss);
  EXPECT_EQ(LitPixels(SnapshotBackBuffer(), FieldX(200), 20, FieldX(260), 80), 0) << "a left lock shows no mark";
  EXPECT_GT(LitPixels(SnapshotBackBuffer(), FieldX(300), 300, FieldX(360), 360), 0) << "the fifth right lock shows its mark";
}

TEST_F(Sc3BossTest, BlastsMoveToRandomPlacesOverTheBoss) {
  Sc3BossState.hp = 0;
  Sc3BossState.x = 200;
  Sc3BossState.y = 10;
  // Seeding 77 again replays the same draws; the expectations assume each big blast takes x then
  // y, all big blasts before the small ones, with x offsets -100..399 for big and -40..459 for
  // small, y 0..349 for both.
  qzRandom::Seed(77);
  Boss_Defeat(Sc3Boss);
  qzRandom::Seed(77);
  for (const BossBlast& b : Sc3BossBlasts) {
    EXPECT_EQ(b.x, 200 + static_cast<float>(qzRandom::Next() % 500 - 100));
    EXPECT_EQ(b.y, 10 + static_cast<float>(qzRandom::Next() % 350));
  }
  for (const BossBlast& b : Sc3BossSmallBlasts) {
    EXPECT_EQ(b.x, 200 + static_cast<float>(qzRandom::Next() % 500 - 40));
    EXPECT_EQ(b.y, 10 + static_cast<float>(qzRandom::Next() % 350));
  }
}

TEST_F(Sc3BossTest, DefeatEndsInTheSixtyStepDissolveToSceneFive) {
  // Defeat at full hp 1000 is expected to hand scene 3 over to scene 5 through a 60-step dissolve.
  ExpectDefeatHandsOver(Sc3Boss, {.scene = 3, .nextScene = 5, .steps = 60, .fullHp = 1000});
}
