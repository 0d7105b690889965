// The fourth stage: its boss window, attack counter and time-out, the
// families' time line, the power-item windows, and the boss's path.
#include <gtest/gtest.h>

#include "enemies/families/families.h"
#include "game/game_state.h"
#include "game/scenes.h"
#include "game/screen_layout.h"
#include "stages/scene6/sc6_boss.h"
#include "stages/scene6/sc6_time_line.h"
#include "support/power_item_window_checks.h"
#include "support/stage_frame_fixture.h"
#include "support/stage_time_line_checks.h"

namespace {

// Field positions from FieldX: the riser's column at 160 and the boss's home column at 210.
constexpr float kRiserX = static_cast<float>(FieldX(160));
constexpr float kHomeX = static_cast<float>(FieldX(210));

}  // namespace

class Sc6Frame : public StageFrameFixture {
 protected:
  // Binds stage 6, its frame function and its boss state to the shared frame checks.
  Sc6Frame() : StageFrameFixture(6, Sc6Stage_Frame, Sc6BossState) {}
};

// The boss phase runs only while the stage clock is inside 1300..11100.
TEST_F(Sc6Frame, BossPhaseRunsOnlyInsideItsWindow) { ExpectBossWindow(1300, 11100); }

TEST_F(Sc6Frame, TimeOutTakesTheHitPointsFrom11000) { ExpectTimeOutFrom(11000, 11100); }

// The cycle is 1770 frames at every difficulty.
TEST_F(Sc6Frame, AttackCounterRunsBelow980AndWrapsAt1770) {
  // The second value is the one compared with 980. At 980 and at 0 the counter stays at 5, while
  // 979.9 and 500 step it by one. From 1769 it wraps to 0 at every difficulty.
  const AttackCounterCase cases[] = {
      {1, 980, 5, 5},      {1, 979.9f, 5, 6},   {1, 0, 5, 5},        {1, 500, 1768, 1769},
      {1, 500, 1769, 0},   {2, 500, 1769, 0},   {3, 500, 1769, 0},   {3, 500, 1768, 1769},
  };
  ExpectAttackCounter(cases);
}

TEST_F(Sc6Frame, MusicStartsOnTheFirstFrameOnly) {
  Sc6Stage_Frame();
  // One frame call counts frame 1 and opens the music.
  EXPECT_EQ(SceneFrameCount, 1);
  EXPECT_EQ(MidiOpen, 1);
}

using Sc6TimeLine = StageTimeLineFixture;

// The families that fill their slots at once, at the borders of their
// windows; both bounds lie outside.
TEST_F(Sc6TimeLine, FamilyWindowsExcludeTheirBounds) {
  // Each case names the family, its slots, the difficulty, the clock value and whether the slots
  // fill. Szak9 has two windows, 240..590 and one around 900..1200, both open at their ends.
  const FamilyWindowCase cases[] = {
      {"Szak10", Szak10, 3, 30, false},         {"Szak10", Szak10, 3, 30.01f, true},
      {"Szak10", Szak10, 3, 199.99f, true},     {"Szak10", Szak10, 3, 200, false},
      {"Szak21A", Szak21A, 3, 100.01f, true},   {"Szak21A", Szak21A, 3, 300, false},
      {"Szak21A", Szak21A, 3, 1259.99f, true},  {"Szak22A", Szak22A, 3, 400, false},
      {"Szak22A", Szak22A, 3, 400.01f, true},   {"Szak22A", Szak22A, 3, 1180.01f, true},
      {"Szak9", Szak9, 3, 240, false},          {"Szak9", Szak9, 3, 240.01f, true},
      {"Szak9", Szak9, 3, 589.99f, true},       {"Szak9", Szak9, 3, 590, false},
      {"Szak9", Szak9, 3, 900.01f, true},       {"Szak9", Szak9, 3, 1200, false},
      {"Szak12", Szak12, 3, 500, false},        {"Szak12", Szak12, 3, 500.01f, true},
      {"Szak12", Szak12, 3, 599.99f, true},     {"Szak12", Szak12, 3, 600, false},
      {"Szak13L", Szak13L, 3, 560, false},      {"Szak13L", Szak13L, 3, 560.01f, true},
      {"Szak13R", Szak13R, 3, 700.01f, true},   {"Szak13R", Szak13R, 3, 1199.99f, true},
      {"Szak13L", Szak13L, 3, 1000, false},     {"Szak6L", Szak6L, 3, 600, false},
      {"Szak6L", Szak6L, 3, 600.01f, true},     {"Szak6R", Szak6R, 3, 679.99f, true},
      {"Szak6R", Szak6R, 3, 700, false},        {"Szak6L", Szak6L, 3, 850, true},
      {"Szak6R", Szak6R, 3, 1099.99f, true},    {"Szak6L", Szak6L, 3, 1100, false},
      {"Szak51", Szak51, 1, 600, false},        {"Szak51", Szak51, 1, 600.01f, true},
      {"Szak51", Szak51, 1, 799.99f, true},     {"Szak51", Szak51, 1, 800, false},
      {"Szak52C", Szak52C, 1, 640, false},      {"Szak52C", Szak52C, 1, 899.99f, true},
      // Moved and drawn on every frame, never spawned by this stage.
      {"Szak6A", Szak6A, 3, 650, false},        {"Szak6B", Szak6B, 3, 850, false},
      {"Szak6C", Szak6C, 3, 1050, false},
  };
  ExpectFamilyWindows(Sc6TimeLine_Run, cases);
}

TEST_F(Sc6TimeLine, PowerItemWindowsIncludeTheirBounds) {
  // Unlike the family windows, these include their bounds: 100 and 150 give an item, while 99.9
  // and 150.1 do not. 900 lies in the gap between 850 and 1000.
  ExpectPowerItemAt(Sc6TimeLine_PowerItems,
                    {{99.9f, false}, {100, true}, {150, true}, {150.1f, false}, {300, true}, {350, true},
                     {500, true}, {550, true}, {799.9f, false}, {800, true}, {850, true}, {900, false},
                     {1000, true}, {1050, true}, {1050.1f, false}});
}

using Sc6BossTest = StageBossFixture;

TEST_F(Sc6BossTest, PathWindowsOnTheirBorders) {
  // Each case lists a label, the path timer, the position before, the expected position after and
  // the timer expected afterwards. Each step is a speed over 60: the descent from -460 moves
  // 100/60 ≈ 1.67 pixels. Only the 241 case changes the timer, looping it back to 151.
  const BossPathCase cases[] = {
      {"60 is still a gap", 60, 7, 8, 7, 8, 60},
      {"just past 60 the boss waits above the field", 60.1f, 7, 8, kHomeX, -460, 60.1f},
      {"90.5 is a gap before the descent", 90.5f, 7, 8, 7, 8, 90.5f},
      {"91 starts the descent", 91, kHomeX, -460, kHomeX, -460 + 100.0f / 60, 91},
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
  ExpectBossPath(Sc6Boss, cases);
  // After the loop the next call finds the boss in the hold, at home.
  Sc6BossState.x = 300;
  Boss_Move(Sc6Boss);
  EXPECT_EQ(Sc6BossState.x, kHomeX);
  EXPECT_EQ(Sc6BossState.y, 0);
}

TEST_F(Sc6BossTest, RiserWaitsBelowTheFieldThenRisesAndIsParkedAbove480) {
  // At timer 0 the move places the riser below the field at BottomY(600), with speed 400.
  Sc6BossState.pathTimer = 0;
  Boss_Move(Sc6Boss);
  EXPECT_EQ(Sc6BossIntro.x, kRiserX);
  EXPECT_EQ(Sc6BossIntro.y, BottomY(600));
  EXPECT_EQ(Sc6BossIntro.speed, 400);
  struct Case {
    float timerBefore;
    float yBefore;
    float expectY;  // rises 400 x 0.02 = 8 pixels a call inside its window
  } cases[] = {{30, 100, 92}, {30, -472, -480}, {30, -473, 2550}, {20, 100, 100}, {59.9f, 100, 100}};
  FrameDelta = 0.02f;
  for (const Case& c : cases) {
    Sc6BossIntro = {kRiserX, c.yBefore, 400};
    Sc6BossState.pathTimer = c.timerBefore;
    Boss_Move(Sc6Boss);
    EXPECT_FLOAT_EQ(Sc6BossIntro.y, c.expectY) << c.timerBefore << " " << c.yBefore;
    // Only a parked riser moves to x -500; otherwise it stays in its column.
    EXPECT_EQ(Sc6BossIntro.x, c.expectY == 2550 ? -500 : kRiserX) << c.yBefore;
  }
}
