// The fifth stage's frame: the boss window, the attack counter and its
// cycles, the time-out, the continue, the families' time line, the boss's
// path and the hand-over to the ending.
#include <gtest/gtest.h>

#include "enemies/families/families.h"
#include "game/game_state.h"
#include "game/resets.h"
#include "game/scenes.h"
#include "game/screen_layout.h"
#include "game/stage_clock.h"
#include "player/player_state.h"
#include "stages/scene8/sc8_boss.h"
#include "stages/scene8/sc8_boss_sets.h"
#include "stages/scene8/sc8_time_line.h"
#include "support/power_item_window_checks.h"
#include "support/stage_frame_fixture.h"
#include "support/stage_time_line_checks.h"

class Sc8Frame : public StageFrameFixture {
 protected:
  // Binds scene 8's frame function and boss state to the same helpers the scene-7 stage uses.
  Sc8Frame() : StageFrameFixture(8, Sc8Stage_Frame, Sc8BossState) {}
};

// The boss window here opens at 1260, ten frames later than scene 7's, and closes at the same
// 11100.
TEST_F(Sc8Frame, BossPhaseRunsOnlyInsideItsWindow) { ExpectBossWindow(1260, 11100); }

TEST_F(Sc8Frame, TimeOutTakesTheHitPointsFrom11000) { ExpectTimeOutFrom(11000, 11100); }

// The cycle is 3000 at Difficulty 1 and 4390 at 2 and 3; the counter runs
// only while 0 < hp < 1480.
TEST_F(Sc8Frame, AttackCounterRunsBelow1480AndWrapsByDifficulty) {
  // The threshold is 1480, 20 below the 1500 full hit points, as in scene 7. At Difficulty 1 the
  // counter wraps from 2999 to 0. At 2 and 3 it goes on to 3000 and wraps only from 4389. Hit
  // points of 0 or 1480 hold the counter.
  const AttackCounterCase cases[] = {
      {1, 1480, 5, 5},      {1, 1479.9f, 5, 6},   {1, 0, 5, 5},         {1, 500, 2998, 2999},
      {1, 500, 2999, 0},    {2, 500, 2999, 3000}, {3, 500, 2999, 3000}, {2, 500, 4388, 4389},
      {2, 500, 4389, 0},    {3, 500, 4388, 4389}, {3, 500, 4389, 0},
  };
  ExpectAttackCounter(cases);
}

// The ring and arm spawners run on the windows' bounds and not one frame
// outside; the arms only at Difficulty 2 and 3. A spawner that ran has
// stepped its first record's counter from the reset's 0.
TEST_F(Sc8Frame, RingAndArmWindowsIncludeTheirBounds) {
  // Each row names a set, points at its first record's launch counter, and gives the difficulty,
  // the attack counter to reach and whether the spawner should run.
  struct Case {
    const char* set;
    const int* counter;
    int difficulty, attack;  // the counter this frame reaches
    bool runs;
  } cases[] = {
      {"ring C", &Sc8Val20241C[0].launchCounter, 1, 399, false},
      {"ring C", &Sc8Val20241C[0].launchCounter, 1, 400, true},
      {"ring C", &Sc8Val20241C[0].launchCounter, 1, 600, true},
      {"ring C", &Sc8Val20241C[0].launchCounter, 1, 601, false},
      {"ring C", &Sc8Val20241C[0].launchCounter, 3, 1800, true},
      {"ring C", &Sc8Val20241C[0].launchCounter, 3, 2101, false},
      {"ring D", &Sc8Val20241D[0].launchCounter, 1, 2099, false},
      {"ring D", &Sc8Val20241D[0].launchCounter, 1, 2100, true},
      {"ring D", &Sc8Val20241D[0].launchCounter, 3, 2400, true},
      {"ring D", &Sc8Val20241D[0].launchCounter, 3, 2401, false},
      {"ring H", &Sc8Val20241H[0].launchCounter, 1, 879, false},
      {"ring H", &Sc8Val20241H[0].launchCounter, 1, 880, true},
      {"ring H", &Sc8Val20241H[0].launchCounter, 3, 1080, true},
      {"ring H", &Sc8Val20241H[0].launchCounter, 3, 1081, false},
      {"ring B", &Sc8Val20241B[0].launchCounter, 3, 1000, false},
      {"arm 31A", &Sc8Valarm31A[0].launchCounter, 3, 679, false},
      {"arm 31A", &Sc8Valarm31A[0].launchCounter, 3, 680, true},
      {"arm 31A", &Sc8Valarm31A[0].launchCounter, 1, 680, false},
      {"arm 32A", &Sc8Valarm32A[0].launchCounter, 3, 1500, true},
      {"arm 32A", &Sc8Valarm32A[0].launchCounter, 3, 1750, true},
      {"arm 32A", &Sc8Valarm32A[0].launchCounter, 3, 1901, false},
      {"arm 33A", &Sc8Valarm33A[0].launchCounter, 2, 1500, true},
      {"arm 34A", &Sc8Valarm34A[0].launchCounter, 3, 1960, true},
      {"arm 34A", &Sc8Valarm34A[0].launchCounter, 3, 1961, false},
      {"arm 34A", &Sc8Valarm34A[0].launchCounter, 1, 1700, false},
  };
  for (const Case& c : cases) {
    Difficulty = c.difficulty;
    // The frame is given attack - 1 because the frame steps the counter once; the spawners then
    // see c.attack.
    FrameWithBoss(2000, 500, c.attack - 1);
    // A counter of 1 means the spawner stepped it exactly once from the reset's 0 during this
    // frame. Arm 31A at 680 runs at Difficulty 3 but not at 1.
    EXPECT_EQ(*c.counter == 1, c.runs) << c.set << " difficulty " << c.difficulty << " at " << c.attack;
  }
}

// The last stage's continue gives 3 bombs, not the other stages' 5.
TEST_F(Sc8Frame, YesAtTheContinuePromptGivesThreeBombs) {
  Score = 4321;
  BombStock = 0;
  Lives = 0;
  Paused = 1;
  ContinuePrompt = 1;
  // 89 is the character code of 'Y', the answer to the prompt.
  LastKey = 89;
  Sc8Stage_Frame();
  EXPECT_EQ(BombStock, 3);
  // Besides the 3 bombs, the continue sets Lives to 111 and Score to 0, and clears both the pause
  // and the prompt.
  EXPECT_EQ(Lives, 111);
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(Paused, 0);
  EXPECT_EQ(ContinuePrompt, 0);
}

TEST_F(Sc8Frame, MusicStartsOnTheFirstFrameOnly) {
  // From the fixture's starting state, one frame opens the music and steps the scene frame counter
  // to 1.
  Sc8Stage_Frame();
  EXPECT_EQ(SceneFrameCount, 1);
  EXPECT_EQ(MidiOpen, 1);
}

using Sc8TimeLine = StageTimeLineFixture;

// The families that fill a slot at once, at the borders of their windows;
// both bounds lie outside, and a second window repeats the first.
TEST_F(Sc8TimeLine, FamilyWindowsExcludeTheirBounds) {
  // Szak9 shows a second window: on at 900.01, off at 1200. Szak52L is off at 700, between its
  // windows.
  const FamilyWindowCase cases[] = {
      {"Szak10", Szak10, 3, 100, false},       {"Szak10", Szak10, 3, 100.01f, true},
      {"Szak10", Szak10, 3, 199.99f, true},    {"Szak10", Szak10, 3, 200, false},
      {"Szak9", Szak9, 3, 200, false},         {"Szak9", Szak9, 3, 200.01f, true},
      {"Szak9", Szak9, 3, 399.99f, true},      {"Szak9", Szak9, 3, 400, false},
      {"Szak9", Szak9, 3, 900.01f, true},      {"Szak9", Szak9, 3, 1200, false},
      {"Szak6A", Szak6A, 3, 500.01f, true},    {"Szak6A", Szak6A, 3, 650, false},
      {"Szak52L", Szak52L, 1, 500.01f, true},  {"Szak52R", Szak52R, 1, 649.99f, true},
      {"Szak52L", Szak52L, 1, 920.01f, true},  {"Szak52R", Szak52R, 1, 1000, false},
      {"Szak52L", Szak52L, 1, 700, false},     {"Szak21A", Szak21A, 1, 820.01f, true},
      {"Szak21A", Szak21A, 1, 1229.99f, true}, {"Szak22A", Szak22A, 1, 1000, false},
      {"Szak50L", Szak50L, 1, 250, false},     {"Szak50L", Szak50L, 1, 250.01f, true},
      {"Szak50R", Szak50R, 1, 699.99f, true},  {"Szak54L", Szak54L, 1, 700.01f, true},
      {"Szak54R", Szak54R, 1, 750, false},     {"Szak53L", Szak53L, 1, 600.01f, true},
      {"Szak53R", Szak53R, 1, 809.99f, true},  {"Szak53L", Szak53L, 1, 700, false},
  };
  ExpectFamilyWindows(Sc8TimeLine_Run, cases);
}

TEST_F(Sc8TimeLine, PowerItemWindowsIncludeTheirBounds) {
  // Both bounds give an item: 100 and 150 yield one, 99.9 and 150.1 do not.
  ExpectPowerItemAt(Sc8TimeLine_PowerItems,
                    {{99.9f, false}, {100, true}, {150, true}, {150.1f, false}, {300, true}, {550, true},
                     {800, true}, {850.1f, false}, {1050, true}, {1050.1f, false}});
}

using Sc8BossTest = StageBossFixture;

TEST_F(Sc8BossTest, PathWindowsOnTheirBorders) {
  // The same home x as scene 7, computed here as a local.
  const float home = static_cast<float>(FieldX(170));
  // Scene 8 descends by 77/60 per move, from -380. The hold starts just past 75, and the loop
  // sends the timer back to 160 instead of scene 7's 151. On the diagonals, y moves by 50/60 up or
  // down.
  const BossPathCase cases[] = {
      {"just past 0 the boss waits above the field", 0.1f, 7, 8, home, -380, 0.1f},
      {"31 places it, then the descent starts", 31, 7, 8, home, -380 + 77.0f / 60, 31},
      {"75 descends, the hold starts past it", 75, home, -40, home, -40 + 77.0f / 60, 75},
      {"75.1 holds at the top", 75.1f, 5, -40, home, 0, 75.1f},
      {"161 still holds", 161, 5, 9, home, 0, 161},
      {"between 161 and 162 nothing moves", 161.5f, 300, 9, 300, 9, 161.5f},
      {"162 swings right", 162, 300, 0, 300 + 80.0f / 60, 0, 162},
      {"172 swings left", 172, 300, 0, 300 - 80.0f / 60, 0, 172},
      {"191 swings right again", 191, 300, 0, 300 + 80.0f / 60, 0, 191},
      {"201 goes right and down", 201, 300, 0, 300 + 100.0f / 60, 50.0f / 60, 201},
      {"211 goes left and up", 211, 300, 0, 300 - 100.0f / 60, -50.0f / 60, 211},
      {"221 goes left and down", 221, 300, 0, 300 - 100.0f / 60, 50.0f / 60, 221},
      {"240 goes right and up", 240, 300, 0, 300 + 100.0f / 60, -50.0f / 60, 240},
      {"241 loops to 160, inside the hold", 241, 300, 4, 300, 4, 160},
  };
  ExpectBossPath(Sc8Boss, cases);
  // After the loop the next call finds the boss in the hold, at home.
  Sc8BossState.x = 300;
  Boss_Move(Sc8Boss);
  // The hold places the boss at home, with y 0, in one move.
  EXPECT_EQ(Sc8BossState.x, FieldX(170));
  EXPECT_EQ(Sc8BossState.y, 0);
}

TEST_F(Sc8BossTest, DefeatEndsInTheThirtyStepDissolveToTheEnding) {
  // Scene 8 hands over to scene 10 after a 30-step dissolve, and the reset restores the boss to
  // 1500 hit points.
  ExpectDefeatHandsOver(Sc8Boss, {.scene = 8, .nextScene = 10, .steps = 30, .fullHp = 1500});
}
