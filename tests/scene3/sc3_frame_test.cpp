// The second stage's frame: the boss window, the attack counter and its
// cycles, the time-out, and the families' time line.
#include <gtest/gtest.h>

#include "enemies/families/families.h"
#include "game/game_state.h"
#include "game/resets.h"
#include "game/scenes.h"
#include "game/stage_clock.h"
#include "player/homing_missiles.h"
#include "stages/scene3/sc3_boss.h"
#include "stages/scene3/sc3_time_line.h"
#include "support/power_item_window_checks.h"
#include "support/stage_frame_fixture.h"
#include "support/stage_time_line_checks.h"

class Sc3Frame : public StageFrameFixture {
 protected:
  Sc3Frame() : StageFrameFixture(3, Sc3Stage_Frame, Sc3BossState) {}
};

TEST_F(Sc3Frame, BossPhaseRunsOnlyInsideItsWindow) { ExpectBossWindow(1060, 11100); }

TEST_F(Sc3Frame, TimeOutTakesTheHitPointsFrom11000) { ExpectTimeOutFrom(11000, 11100); }

TEST_F(Sc3Frame, AttackCounterRunsBelow980AndWrapsByDifficulty) {
  const AttackCounterCase cases[] = {
      {1, 980, 5, 5},       {1, 979.9f, 5, 6},    {1, 0, 5, 5},          {1, 2298, 2299, 2299},
      {1, 500, 2299, 0},    {2, 500, 2299, 0},    {3, 500, 2299, 2300},  {3, 500, 3708, 3709},
      {3, 500, 3709, 0},
  };
  ExpectAttackCounter(cases);
}

TEST_F(Sc3Frame, MusicStartsOnTheFirstFrameOnly) {
  Sc3Stage_Frame();
  EXPECT_EQ(SceneFrameCount, 1);
  EXPECT_EQ(MidiOpen, 1);
}

using Sc3TimeLine = StageTimeLineFixture;

// The families that fill their slots at once, at the borders of their
// windows; both bounds lie outside.
TEST_F(Sc3TimeLine, FamilyWindowsExcludeTheirBounds) {
  const FamilyWindowCase cases[] = {
      {"Szak12", Szak12, 3, 80, false},       {"Szak12", Szak12, 3, 80.01f, true},
      {"Szak12", Szak12, 3, 129.99f, true},   {"Szak12", Szak12, 3, 130, false},
      {"Szak12", Szak12, 3, 750, true},       {"Szak12", Szak12, 3, 1050, true},
      {"Szak6L", Szak6L, 3, 150, false},      {"Szak6L", Szak6L, 3, 150.01f, true},
      {"Szak6R", Szak6R, 3, 219.99f, true},   {"Szak6R", Szak6R, 3, 220, false},
      {"Szak6L", Szak6L, 3, 889.99f, true},   {"Szak6R", Szak6R, 3, 750.01f, true},
      {"Szak52L", Szak52L, 1, 200.01f, true}, {"Szak52R", Szak52R, 1, 230, false},
      {"Szak52R", Szak52R, 1, 699.99f, true}, {"Szak9", Szak9, 3, 300, false},
      {"Szak9", Szak9, 3, 300.01f, true},     {"Szak9", Szak9, 3, 500, false},
      {"Szak9", Szak9, 3, 500.01f, true},     {"Szak9", Szak9, 3, 1099.99f, true},
      {"Szak50L", Szak50L, 1, 900, false},    {"Szak50L", Szak50L, 1, 939.99f, true},
      {"Szak50R", Szak50R, 1, 1120.01f, true}, {"Szak50R", Szak50R, 1, 1200, false},
      // Szak51 comes only under ModeFlagB 1.
      {"Szak51", Szak51, 1, 300, false},
  };
  ExpectFamilyWindows(Sc3TimeLine_Run, cases);
}

TEST_F(Sc3TimeLine, ModeFlagBBringsSzak51) {
  ModeFlagB = 1;
  Families_ParkAll();
  StageClock = 300;
  Sc3TimeLine_Run();
  EXPECT_EQ(Szak51[0].active, 1);
}

TEST_F(Sc3TimeLine, PowerItemWindowsIncludeTheirBounds) {
  ExpectPowerItemAt(Sc3TimeLine_PowerItems,
                    {{99.9f, false}, {100, true}, {150, true}, {150.1f, false}, {1000, true}, {1050, true},
                     {1050.1f, false}});
}

// The missiles' launch schedules run only at Difficulty 3: with Szak6L on
// the field a frame steps their counters there and not at Difficulty 1.
TEST_F(Sc3Frame, MissilesLaunchOnlyAtDifficultyThree) {
  struct Case {
    int difficulty;
    int counter;
  } cases[] = {{1, 0}, {3, 1}};
  for (const Case& c : cases) {
    Game_ResetStages();
    FrameDelta = 0;
    Difficulty = c.difficulty;
    StageClock = 160;  // Szak6L comes in this window
    Sc3Stage_Frame();
    ASSERT_EQ(Szak6L[0].active, 1);
    EXPECT_EQ(Szak6LMissileCounters[0], c.counter) << "difficulty " << c.difficulty;
  }
}
