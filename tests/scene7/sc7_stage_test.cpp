// The scene-7 stage: its boss window, attack counter and time-out, the
// families' time line, the power-item windows, the boss's path and its
// defeat with the hand-over to scene 8.
#include <gtest/gtest.h>

#include "enemies/bullets/aimed_line_sets.h"
#include "enemies/families/crossing_families.h"
#include "enemies/families/families.h"
#include "enemies/families/path_families.h"
#include "game/game_state.h"
#include "game/resets.h"
#include "game/scenes.h"
#include "game/screen_layout.h"
#include "game/stage_clock.h"
#include "stages/scene7/sc7_boss.h"
#include "stages/scene7/sc7_time_line.h"
#include "support/power_item_window_checks.h"
#include "support/stage_frame_fixture.h"
#include "support/stage_time_line_checks.h"

namespace {

// FieldX(170) is turned into a float once, so the path cases can compare it with their float
// positions. It is the home x that the descent and the hold both use.
constexpr float kHomeX = static_cast<float>(FieldX(170));

}  // namespace

// Binds scene 7's frame function and boss state to the shared stage-frame helpers. Each check
// below drives Sc7Stage_Frame through those helpers instead of setting the stage up by hand.
class Sc7Frame : public StageFrameFixture {
 protected:
  Sc7Frame() : StageFrameFixture(7, Sc7Stage_Frame, Sc7BossState) {}
};

// The helper checks that the boss phase runs from clock 1250 to 11100 and not outside that range.
TEST_F(Sc7Frame, BossPhaseRunsOnlyInsideItsWindow) { ExpectBossWindow(1250, 11100); }

TEST_F(Sc7Frame, TimeOutTakesTheHitPointsFrom11000) { ExpectTimeOutFrom(11000, 11100); }

// The cycle is 1610 frames at every difficulty; the counter runs only while
// the boss has lost its first 20 hit points.
TEST_F(Sc7Frame, AttackCounterRunsBelow1380AndWrapsAt1610) {
  // Each row gives difficulty, boss hit points, counter before and counter expected after one
  // frame. The reset gives 1400 hit points, so 1380 is the first 20 lost. At 1380 the counter
  // holds at 5; at 1379.9 it steps to 6. At 0 it holds again. From 1609 it wraps to 0 at all three
  // difficulties.
  const AttackCounterCase cases[] = {
      {1, 1400, 5, 5},   {1, 1380, 5, 5},   {1, 1379.9f, 5, 6}, {1, 0, 5, 5},
      {1, 500, 1608, 1609}, {1, 500, 1609, 0}, {2, 500, 1609, 0},  {3, 500, 1609, 0},
  };
  ExpectAttackCounter(cases);
}

// The music comes on the scene's first frame, even a paused one, and the
// frame counter is left alone.
TEST_F(Sc7Frame, MusicStartsOnTheFirstFrameWithoutTheFrameCounter) {
  // One row per start: whether this is the scene's first frame, whether the game is paused, and
  // whether the music should then be open.
  struct Case {
    int firstFrame, paused;
    bool plays;
  } cases[] = {{1, 0, true}, {1, 1, true}, {0, 0, false}};
  for (const Case& c : cases) {
    // The music is stopped before each row, so MidiOpen shows only what this one frame did.
    qzSound::StopMidi();
    SceneFrameCount = 0;
    SceneFirstFrame = c.firstFrame;
    Paused = c.paused;
    Sc7Stage_Frame();
    EXPECT_EQ(MidiOpen, c.plays ? 1 : 0) << "first " << c.firstFrame << " paused " << c.paused;
    // The frame counter starts at 0 and must still be 0 after the frame, in all three rows.
    EXPECT_EQ(SceneFrameCount, 0);
  }
}

TEST_F(Sc7Frame, DefeatHandsOverToScene8After30Steps) {
  Game_ResetStages();
  FrameDelta = 1.0f / 60;
  // 5000 lies inside the boss window (1250 to 11100), and hit points of 0 start the defeat. Frames
  // run until the scene number changes, with 480 frames as the upper bound.
  StageClock = 5000;
  Sc7BossState.hp = 0;
  for (int frame = 0; frame < 60 * 8 && SceneNumber == 7; ++frame) Sc7Stage_Frame();
  EXPECT_EQ(SceneNumber, 8);
  // The hand-over resets the stages, so the boss is back at its full 1400 hit points.
  EXPECT_EQ(Sc7BossState.hp, 1400) << "the stage reset restores the boss";
}

using Sc7TimeLine = StageTimeLineFixture;

// The families that fill a slot at once, at the borders of their windows;
// both bounds lie outside.
TEST_F(Sc7TimeLine, FamilyWindowsExcludeTheirBounds) {
  // Rows sit on either side of each bound. Szak10 is off at 250, on at 250.01 and 299.99, and off
  // again at 300. Szak1L and Szak3 stay off even inside the windows.
  const FamilyWindowCase cases[] = {
      {"Szak10", Szak10, 3, 250, false},        {"Szak10", Szak10, 3, 250.01f, true},
      {"Szak10", Szak10, 3, 299.99f, true},     {"Szak10", Szak10, 3, 300, false},
      {"Szak21B", Szak21B, 3, 300, false},      {"Szak21B", Szak21B, 3, 300.01f, true},
      {"Szak22B", Szak22B, 3, 1049.99f, true},  {"Szak22B", Szak22B, 3, 1050, false},
      {"Szak6A", Szak6A, 3, 500, false},        {"Szak6A", Szak6A, 3, 500.01f, true},
      {"Szak6A", Szak6A, 3, 699.99f, true},     {"Szak6A", Szak6A, 3, 700, false},
      {"Szak6B", Szak6B, 3, 600, false},        {"Szak6B", Szak6B, 3, 799.99f, true},
      {"Szak6C", Szak6C, 3, 800, false},        {"Szak6C", Szak6C, 3, 800.01f, true},
      {"Szak6C", Szak6C, 3, 900, false},        {"Szak6C", Szak6C, 3, 979.99f, true},
      {"Szak6C", Szak6C, 3, 980, false},        {"Szak6L", Szak6L, 3, 600, false},
      {"Szak6L", Szak6L, 3, 600.01f, true},     {"Szak6R", Szak6R, 3, 679.99f, true},
      {"Szak6R", Szak6R, 3, 680, false},        {"Szak6L", Szak6L, 3, 850, true},
      {"Szak6R", Szak6R, 3, 1099.99f, true},    {"Szak6L", Szak6L, 3, 1100, false},
      {"Szak13L", Szak13L, 3, 560, false},      {"Szak13L", Szak13L, 3, 560.01f, true},
      {"Szak13R", Szak13R, 3, 600, false},      {"Szak13R", Szak13R, 3, 1199.99f, true},
      {"Szak13L", Szak13L, 3, 950, false},      {"Szak51", Szak51, 1, 600, false},
      {"Szak51", Szak51, 1, 600.01f, true},     {"Szak51", Szak51, 1, 979.99f, true},
      {"Szak51", Szak51, 1, 980, false},        {"Szak52C", Szak52C, 1, 520, false},
      {"Szak52C", Szak52C, 1, 520.01f, true},   {"Szak52C", Szak52C, 1, 950, false},
      // Moved and drawn on every frame, never spawned by this stage.
      {"Szak1L", Szak1L, 3, 700, false},        {"Szak3", Szak3, 3, 700, false},
  };
  ExpectFamilyWindows(Sc7TimeLine_Run, cases);
}

// The crossing pairs' first window fires no Vall301; their later ones do.
TEST_F(Sc7TimeLine, CrossingPairsFireVall301OnlyFromTheirSecondWindow) {
  struct Case {
    float clock;
    bool fires;
  } cases[] = {{640, false}, {850, true}, {1050, true}};
  for (const Case& c : cases) {
    Game_ResetStages();
    StageClock = c.clock;
    Sc7TimeLine_Run();
    EXPECT_EQ(Szak6LVall301[0].active == 1, c.fires) << "left at " << c.clock;
    EXPECT_EQ(Szak6RVall301[0].active == 1, c.fires) << "right at " << c.clock;
  }
}

TEST_F(Sc7TimeLine, PowerItemWindowsIncludeTheirBounds) {
  // Unlike the family windows, these include their bounds. 99.9 gives no item, 100 and 150 give
  // one, and 150.1 gives none.
  ExpectPowerItemAt(Sc7TimeLine_PowerItems,
                    {{99.9f, false}, {100, true}, {150, true}, {150.1f, false}, {300, true}, {350, true},
                     {500, true}, {550, true}, {799.9f, false}, {800, true}, {850, true}, {900, false},
                     {1000, true}, {1050, true}, {1050.1f, false}});
}

using Sc7BossTest = StageBossFixture;

TEST_F(Sc7BossTest, ResetParksTheBossWithItsFullHitPoints) {
  // These fields are set away from their reset values first, so each expectation below proves the
  // reset overwrote it.
  Sc7BossState.x = 10;
  Sc7BossState.hp = 3;
  Sc7BossState.pathTimer = 40;
  Game_ResetStages();
  EXPECT_EQ(Sc7BossState.x, -500);
  EXPECT_EQ(Sc7BossState.y, 2550);
  EXPECT_EQ(Sc7BossState.hp, 1400);
  EXPECT_EQ(Sc7BossState.pathTimer, 0);
}

TEST_F(Sc7BossTest, PathWindowsOnTheirBorders) {
  // Each row gives a label, the path timer, position before, position expected after one move, and
  // the timer after. The timer column changes only in the last row, where 241 goes back to 151.
  // Moving rows step by 80/60 pixels, or by 100/60 sideways with 50/60 vertically on the
  // diagonals. At 90.5 and 171.5 the boss does not move.
  const BossPathCase cases[] = {
      {"the start waits above the field", 1, 7, 8, kHomeX, -400, 1},
      {"90 still waits", 90, 7, 8, kHomeX, -400, 90},
      {"90.5 is a gap before the descent", 90.5f, 7, 8, 7, 8, 90.5f},
      {"91 starts the descent", 91, kHomeX, -400, kHomeX, -400 + 80.0f / 60, 91},
      {"135 descends, then the hold places it", 135, 5, -20, kHomeX, 0, 135},
      {"162 holds, then the first swing starts", 162, 5, 0, kHomeX + 80.0f / 60, 0, 162},
      {"between 171 and 172 nothing moves", 171.5f, 300, 0, 300, 0, 171.5f},
      {"172 swings back", 172, 300, 0, 300 - 80.0f / 60, 0, 172},
      {"191 swings right again", 191, 300, 0, 300 + 80.0f / 60, 0, 191},
      {"201 goes down and right", 201, 300, 0, 300 + 100.0f / 60, 50.0f / 60, 201},
      {"211 goes up and left", 211, 300, 10, 300 - 100.0f / 60, 10 - 50.0f / 60, 211},
      {"221 goes down and left", 221, 300, 0, 300 - 100.0f / 60, 50.0f / 60, 221},
      {"240 goes up and right", 240, 300, 10, 300 + 100.0f / 60, 10 - 50.0f / 60, 240},
      {"241 loops to 151, inside the hold", 241, 300, 10, 300, 10, 151},
  };
  ExpectBossPath(Sc7Boss, cases);
}

