// The scene-9 stage's frame: the boss window, the attack counter and its
// cycle, the time-out that runs the defeat twice, the families' time line,
// the boss's path and picture, and the hand-over to the ending.
#include <gtest/gtest.h>

#include "enemies/families/families.h"
#include "engine/qz_sound.h"
#include "game/game_state.h"
#include "game/resets.h"
#include "game/scenes.h"
#include "game/screen_layout.h"
#include "game/stage_clock.h"
#include "player/player_state.h"
#include "stages/common/stage_list.h"
#include "stages/scene9/sc9_boss.h"
#include "stages/scene9/sc9_stage.h"
#include "stages/scene9/sc9_time_line.h"
#include "support/power_item_window_checks.h"
#include "support/stage_frame_fixture.h"
#include "support/stage_time_line_checks.h"

class Sc9Frame : public StageFrameFixture {
 protected:
  Sc9Frame() : StageFrameFixture(9, Sc9Stage_Frame, Sc9BossState) {}
};

TEST_F(Sc9Frame, BossPhaseRunsOnlyInsideItsWindow) { ExpectBossWindow(1800, 11100); }

TEST_F(Sc9Frame, TimeOutTakesTheHitPointsFrom11000) { ExpectTimeOutFrom(11000, 11100); }

TEST_F(Sc9Frame, TheStageListFindsTheRow) { EXPECT_EQ(Stage_OfScene(9), &Sc9Stage); }

// The counter runs only while 0 < hp < 1200; 1220 still counts, then the
// cycle starts over, at every difficulty.
TEST_F(Sc9Frame, AttackCounterRunsBelow1200AndWrapsAt1220) {
  const AttackCounterCase cases[] = {
      {1, 1200, 5, 5},    {1, 1199.9f, 5, 6}, {1, 0, 5, 5},       {1, -3, 5, 5},
      {1, 500, 1218, 1219}, {1, 500, 1219, 0}, {3, 500, 1219, 0}, {2, 500, 1218, 1219},
      {1, 500, 0, 1},
  };
  ExpectAttackCounter(cases);
}

// At the time-out the frame runs the defeat after the draw already did: the
// timer gains 20 per second, so the resets come after 3.5 seconds.
TEST_F(Sc9Frame, TimeOutRunsTheDefeatTwicePerFrame) {
  struct Case {
    float clock;
    float gain;  // defeat timer per frame at FrameDelta 1/60
  } cases[] = {{11000, 20.0f / 60}, {11099, 20.0f / 60}, {10999, 10.0f / 60}};
  for (const Case& c : cases) {
    FrameWithBoss(c.clock, 0, 0);
    FrameDelta = 1.0f / 60;
    Sc9BossState.defeatTimer = 10;
    StageClock = c.clock;  // the frame adds its own step first
    StageClock -= 20 * FrameDelta;
    Frame();
    EXPECT_NEAR(Sc9BossState.defeatTimer, 10 + c.gain, 1e-4) << "clock " << c.clock;
  }
}

// The frames are counted, and no music plays.
TEST_F(Sc9Frame, CountsItsFramesWithoutMusic) {
  Frame();
  Frame();
  EXPECT_EQ(SceneFrameCount, 2);
  EXPECT_EQ(MidiOpen, 0);
}

// Its boss picture is never loaded: the draw reads the work object, inside
// its bounds, and the boss is known by its state.
TEST_F(Sc9Frame, TheBossDrawsFromTheWorkObjectWithoutABox) {
  EXPECT_EQ(Sc9BossPicture, 0);
  const size_t boxesBefore = plat::headless::Boxes().size();
  FrameDelta = 1.0f / 60;
  for (int i = 0; i < 600; ++i) {
    StageClock = 2000;
    Frame();
  }
  EXPECT_EQ(SceneNumber, 9);
  EXPECT_EQ(Sc9BossState.y, 0) << "the boss came down into the field";
  EXPECT_EQ(plat::headless::Boxes().size(), boxesBefore);
}

using Sc9TimeLine = StageTimeLineFixture;

// The families at the borders of their windows; both bounds lie outside,
// and the later windows repeat the first.
TEST_F(Sc9TimeLine, FamilyWindowsExcludeTheirBounds) {
  const FamilyWindowCase cases[] = {
      {"Szak9", Szak9, 3, 220, false},          {"Szak9", Szak9, 3, 220.01f, true},
      {"Szak9", Szak9, 3, 399.99f, true},       {"Szak9", Szak9, 3, 400, false},
      {"Szak12", Szak12, 3, 400, false},        {"Szak12", Szak12, 3, 400.01f, true},
      {"Szak12", Szak12, 3, 550, false},        {"Szak51", Szak51, 1, 400.01f, true},
      {"Szak51", Szak51, 1, 769.99f, true},     {"Szak51", Szak51, 1, 770, false},
      {"Szak50L", Szak50L, 1, 250, false},      {"Szak50R", Szak50R, 1, 250.01f, true},
      {"Szak50L", Szak50L, 1, 1299.99f, true},  {"Szak50R", Szak50R, 1, 1300, false},
      {"Szak53L", Szak53L, 1, 600.01f, true},   {"Szak53R", Szak53R, 1, 690, false},
      {"Szak53L", Szak53L, 1, 1399.99f, true},  {"Szak53R", Szak53R, 1, 700, false},
      {"Szak21A", Szak21A, 1, 700.01f, true},   {"Szak22A", Szak22A, 1, 1649.99f, true},
      {"Szak21A", Szak21A, 1, 800, false},      {"Szak52L", Szak52L, 1, 800.01f, true},
      {"Szak52R", Szak52R, 1, 1549.99f, true},  {"Szak52L", Szak52L, 1, 1170, false},
      {"Szak54L", Szak54L, 1, 1070.01f, true},  {"Szak54R", Szak54R, 1, 1479.99f, true},
      {"Szak54L", Szak54L, 1, 1350, false},
  };
  ExpectFamilyWindows(Sc9TimeLine_Run, cases);
}

TEST_F(Sc9TimeLine, PowerItemWindowsIncludeTheirBounds) {
  ExpectPowerItemAt(Sc9TimeLine_PowerItems,
                    {{99.9f, false}, {100, true}, {150, true}, {150.1f, false}, {300, true}, {550, true},
                     {800, true}, {850.1f, false}, {1050, true}, {1050.1f, false}});
}

using Sc9BossTest = StageBossFixture;

TEST_F(Sc9BossTest, PathWindowsOnTheirBorders) {
  const float home = static_cast<float>(FieldX(160));
  const BossPathCase cases[] = {
      {"just past 0 the boss waits above the field", 0.1f, 7, 8, home, -400, 0.1f},
      {"30 still waits", 30, 7, 8, home, -400, 30},
      {"between 30 and 31 nothing moves", 30.5f, 7, 8, 7, 8, 30.5f},
      {"31 descends", 31, home, -400, home, -400 + 86.0f / 60, 31},
      {"74 still descends", 74, home, -40, home, -40 + 86.0f / 60, 74},
      {"75 sets it at the top", 75, 5, -40, home, 0, 75},
      {"100 holds", 100, 5, 9, home, 0, 100},
      {"101 sways right", 101, 300, 0, 300 + 40.0f / 60, 0, 101},
      {"131 sways left", 131, 300, 0, 300 - 40.0f / 60, 0, 131},
      {"190 still left", 190, 300, 0, 300 - 40.0f / 60, 0, 190},
      {"191 sways right again", 191, 300, 0, 300 + 40.0f / 60, 0, 191},
      {"221 loops to 80, inside the hold", 221, 300, 4, 300, 4, 80},
  };
  ExpectBossPath(Sc9Boss, cases);
}

// The hit points reach 0 and the defeat runs: at 70 nothing yet, past it
// the resets and the 60-step dissolve to the ending.
TEST_F(Sc9BossTest, DefeatEndsInTheSixtyStepDissolveToTheEnding) {
  ExpectDefeatHandsOver(Sc9Boss, {.scene = 9, .nextScene = 10, .steps = 60, .fullHp = 1220});
  EXPECT_EQ(PreviousScene, 0);
  EXPECT_EQ(Sc9BossState.x, -500);
}
