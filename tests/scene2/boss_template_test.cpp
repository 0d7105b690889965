// The boss template over the scene-2 boss.
#include <gtest/gtest.h>

#include <span>

#include "engine/qz_random.h"
#include "game/screen_layout.h"
#include "game/sprite_assets.h"
#include "listed_sc2_boss.h"
#include "platform/display.h"
#include "stages/common/boss_list.h"
#include "support/game_fixture.h"
#include "support/picture_checks.h"

namespace {

// The scene-2 boss's records and operations, also through the boss list.
BossIntro& ListedSc2BossIntro = *ListedSc2Boss.intro;
// Spans over the boss definition's blast arrays, sized by the shared counts, so the tests can
// range over them; they view the arrays in place, so reads and writes through them reach the boss
// itself.
const std::span<BossBlast> ListedSc2BossLargeBlasts(ListedSc2Boss.largeBlasts, BossLargeBlastCount);
const std::span<BossBlast> ListedSc2BossSmallBlasts(ListedSc2Boss.smallBlasts, BossSmallBlastCount);
// These four forward to the generic Boss_ operations with the listed definition, so each test
// drives the template code through the boss list entry.
void ListedSc2Boss_SetHit() { Boss_SetHit(ListedSc2Boss); }
void ListedSc2Boss_Move() { Boss_Move(ListedSc2Boss); }
void ListedSc2Boss_Draw() { Boss_Draw(ListedSc2Boss); }
void ListedSc2Boss_Defeat() { Boss_Defeat(ListedSc2Boss); }

// Counts the non-black pixels of the back buffer inside a rectangle.
int LitPixels(int left, int top, int right, int bottom) { return ::LitPixels(BackBuffer, left, top, right, bottom); }

}  // namespace

class Sc2BossTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Start runs first and the reset after it, so each test begins with the boss parked and its
    // locks cleared whatever Start left; FrameDelta 1/60 makes each Move add 10/60 to the path
    // timer.
    Start();
    Boss_ResetState(ListedSc2Boss);
    Boss_ClearLocks(ListedSc2Boss);
    FrameDelta = 1.0f / 60;
  }
};

TEST_F(Sc2BossTest, ResetParksTheBossWithFullHitPoints) {
  // A flag, a counter and a blast frame are dirtied first so the expectations show that the reset
  // clears them.
  ListedSc2BossState.hitFlag = 1;
  ListedSc2BossState.emitterCounters[11] = 5;
  ListedSc2BossLargeBlasts[7].animFrame = 2;
  Boss_ResetState(ListedSc2Boss);
  EXPECT_EQ(ListedSc2BossState.x, -500);
  EXPECT_EQ(ListedSc2BossState.y, 2550);
  EXPECT_EQ(ListedSc2BossState.hp, 1020);
  EXPECT_EQ(ListedSc2BossState.hitFlag, 0);
  EXPECT_EQ(ListedSc2BossState.emitterCounters[11], 0);
  for (const BossBlast& b : ListedSc2BossLargeBlasts) EXPECT_EQ(b.animFrame, 0);
  EXPECT_EQ(ListedSc2BossIntro.y, 2550);
  for (const LockOnTarget& t : std::span(ListedSc2Boss.locks.right, ListedSc2Boss.locks.count)) {
    EXPECT_EQ(t.x, -500);
    EXPECT_EQ(t.y, 500);
    EXPECT_EQ(t.locked, 0);
  }
}

TEST_F(Sc2BossTest, PathWindowsOnTheirBorders) {
  struct Case {
    float timerBefore;  // the call adds 10 x FrameDelta
    float xBefore, yBefore;
    float expectX, expectY, expectTimer;
  } cases[] = {
      // 135 runs the entry step and then the hold, which places the boss.
      {135 - 10.0f / 60, 0, -20, static_cast<float>(FieldX(180)), 0, 135},
      // Past 241 the path clock returns to 138 after the hold placed it.
      {241, 300, 40, 300 + 100.0f / 60 * 0, 40, 138},
      // Between windows nothing moves.
      {90.2f - 10.0f / 60, 50, 60, 50, 60, 90.2f},
  };
  for (const Case& c : cases) {
    // Each case starts just short of a window border so that one call lands on or past it: 135 -
    // 10/60 + 10/60 = 135 enters the hold, while 241 steps past its border and falls back to 138.
    ListedSc2BossState.pathTimer = c.timerBefore;
    ListedSc2BossState.x = c.xBefore;
    ListedSc2BossState.y = c.yBefore;
    ListedSc2Boss_Move();
    EXPECT_NEAR(ListedSc2BossState.x, c.expectX, 1e-3) << c.timerBefore;
    EXPECT_NEAR(ListedSc2BossState.y, c.expectY, 1e-3) << c.timerBefore;
    EXPECT_NEAR(ListedSc2BossState.pathTimer, c.expectTimer, 1e-3) << c.timerBefore;
  }
}

TEST_F(Sc2BossTest, IntroRisesAndIsParkedAboveTheScreen) {
  ListedSc2BossState.pathTimer = 0;
  ListedSc2Boss_Move();
  EXPECT_EQ(ListedSc2BossIntro.y, BottomY(600));
  EXPECT_EQ(ListedSc2BossIntro.speed, 400);
  ListedSc2BossState.pathTimer = 22;
  ListedSc2BossIntro.y = -470;
  FrameDelta = 0.05f;  // rises 20 pixels
  // At speed 400 the 0.05 s frame moves the intro from -470 to -490, and the expectations show it
  // then parked at -500, 2550 with speed 0.
  ListedSc2Boss_Move();
  EXPECT_EQ(ListedSc2BossIntro.x, -500);
  EXPECT_EQ(ListedSc2BossIntro.y, 2550);
  EXPECT_EQ(ListedSc2BossIntro.speed, 0);
}

TEST_F(Sc2BossTest, SmokePuffsFollowTheHitPoints) {
  // A transparent body, so that only the smoke reaches the back buffer.
  SpriteAssets::BOSS11 = qzDraw::CreateObject(440, 360, 1);
  struct Case {
    float hp;
    int puffs;
  } cases[] = {{91, 0}, {90, 2}, {71, 2}, {70, 4}, {1, 4}, {0, 0}};
  for (const Case& c : cases) {
    Boss_ResetState(ListedSc2Boss);
    ListedSc2BossState.x = FieldX(180);
    ListedSc2BossState.y = 0;
    ListedSc2BossState.hp = c.hp;
    ListedSc2BossState.defeatTimer = -1e6f;  // keep a defeat from ending the stage
    qzDraw::Clear();
    ListedSc2Boss_Draw();
    const int X = FieldX(180);
    const int upper = LitPixels(X + 140, 50, X + 300, 130);
    const int lower = LitPixels(X + 60, 100, X + 140, 180) + LitPixels(X + 300, 100, X + 380, 180);
    // A case counts 2 puffs when the upper region is lit and 2 more when either lower region is
    // also lit; lit lower regions alone count as 0. The cases put the borders at hp 90, where two
    // puffs start, and 70, where four start, with none at 0.
    EXPECT_EQ(upper > 0 ? 2 + (lower > 0 ? 2 : 0) : 0, c.puffs) << "hp " << c.hp;
  }
}

TEST_F(Sc2BossTest, DrawTakesTheHitFlagAndStepsTheSmoke) {
  ListedSc2BossState.hitFlag = 1;
  ListedSc2BossState.smokeFrame = 9;
  ListedSc2BossState.smokeCycle = 4;
  ListedSc2Boss_Draw();
  EXPECT_EQ(ListedSc2BossState.hitFlag, 0);
  EXPECT_EQ(ListedSc2BossState.hitSeen, 1);
  EXPECT_EQ(ListedSc2BossState.smokeFrame, 0);
  EXPECT_EQ(ListedSc2BossState.smokeCycle, 0);
  ListedSc2Boss_SetHit();
  ListedSc2Boss_SetHit();
  EXPECT_EQ(ListedSc2BossState.hitFlag, 1);
}

TEST_F(Sc2BossTest, BlastsMoveToRandomPlacesOverTheBoss) {
  ListedSc2BossState.hp = 0;
  ListedSc2BossState.x = 200;
  ListedSc2BossState.y = 10;
  // Reseeding with 77 before and after Defeat replays its draws. Each large blast takes an x draw
  // then a y draw, and then each small blast does the same. So a large blast whose x draw leaves
  // remainder 150 lands at x 200 + 150 - 100 = 250.
  qzRandom::Seed(77);
  ListedSc2Boss_Defeat();
  qzRandom::Seed(77);
  for (const BossBlast& b : ListedSc2BossLargeBlasts) {
    float x = 200 + static_cast<float>(qzRandom::Next() % 440 - 100);
    float y = 10 + static_cast<float>(qzRandom::Next() % 360);
    EXPECT_EQ(b.x, x);
    EXPECT_EQ(b.y, y);
    EXPECT_EQ(b.animFrame, 1);
  }
  for (const BossBlast& b : ListedSc2BossSmallBlasts) {
    float x = 200 + static_cast<float>(qzRandom::Next() % 440 - 40);
    float y = 10 + static_cast<float>(qzRandom::Next() % 360);
    EXPECT_EQ(b.x, x);
    EXPECT_EQ(b.y, y);
  }
}

TEST_F(Sc2BossTest, DefeatStopsTheMusicBetween50And60AndEndsAbove70) {
  qzSound::PlayMidi("MIDI/ZVMG1.MID", 1);
  SceneNumber = PreviousScene = 2;
  ListedSc2BossState.hp = -5;
  FrameDelta = 0;  // the timer stays where the test puts it
  struct Case {
    float timer;
    bool stopsMusic;
    bool ends;
  } cases[] = {{50, false, false}, {50.5f, true, false}, {60, false, false}, {70, false, false}, {70.01f, false, true}};
  for (const Case& c : cases) {
    // Reopens the music if the previous case stopped it, so every case starts with it playing. The
    // cases show the stop at 50.5 but not at 50 or 60, and the scene change only past 70.
    if (!MidiOpen) qzSound::PlayMidi("MIDI/ZVMG1.MID", 1);
    ListedSc2BossState.defeatTimer = c.timer;
    ListedSc2Boss_Defeat();
    EXPECT_EQ(MidiOpen == 0, c.stopsMusic) << c.timer;
    EXPECT_EQ(SceneNumber == 3, c.ends) << c.timer;
  }
  // These hold for the state the 70.01 case left when it moved the scene to 3.
  EXPECT_EQ(PreviousScene, 0);
  EXPECT_EQ(ScreenTransition.type, ShakenLineDissolve);
  EXPECT_EQ(ScreenTransition.steps, 30);
  EXPECT_EQ(ScreenTransition.level, 30);
  EXPECT_EQ(ScreenTransition.direction, -1);
}

TEST_F(Sc2BossTest, LockMarksStayWhereTheyWereLocked) {
  SpriteAssets::BOSS11 = qzDraw::CreateObject(440, 360, 1);
  ListedSc2BossState.x = 400;
  ListedSc2BossState.y = 100;
  ListedSc2Boss.locks.left[1] = LockOnTarget{300, 200, 1, 0};
  qzDraw::Clear();
  ListedSc2Boss_Draw();
  // The mark appears at its locked point 300, 200 even though the boss now sits at 400, 100.
  EXPECT_GT(LitPixels(300, 200, 360, 260), 0);
  EXPECT_EQ(LitPixels(FieldX(180), 400, ScreenLayout.fieldRight, BottomY(600)), 0);
}
