// The scene-4 stage: its boss window and time-out, the attack counter, the
// attack windows at their bounds, the time line's windows, the boss's path
// and its defeat into scene 5.
#include <gtest/gtest.h>

#include <string>

#include "enemies/families/families.h"
#include "game/game_state.h"
#include "game/resets.h"
#include "game/scenes.h"
#include "game/screen_layout.h"
#include "game/stage_clock.h"
#include "stages/scene4/sc4_attack_schedule.h"
#include "stages/scene4/sc4_boss.h"
#include "stages/scene4/sc4_boss_sets.h"
#include "stages/scene4/sc4_time_line.h"
#include "stages/scene3/sc3_boss_sets.h"
#include "support/power_item_window_checks.h"
#include "support/stage_frame_fixture.h"
#include "support/stage_time_line_checks.h"

namespace {

class Sc4Frame : public StageFrameFixture {
 protected:
  Sc4Frame() : StageFrameFixture(4, Sc4Stage_Frame, Sc4BossState) {}
};

TEST_F(Sc4Frame, BossPhaseRunsOnlyInsideItsWindow) { ExpectBossWindow(1050, 11100); }

TEST_F(Sc4Frame, TimeOutTakesTheHitPointsFrom11000) { ExpectTimeOutFrom(11000, 11100); }

TEST_F(Sc4Frame, AttackCounterRunsBelow590AndWrapsAt1100) {
  const AttackCounterCase cases[] = {
      {1, 590, 5, 5},      {1, 589.9f, 5, 6},   {1, 0, 5, 5},        {1, 500, 1098, 1099},
      {1, 500, 1099, 0},   {3, 500, 1099, 0},   {2, 1, 0, 1},
  };
  ExpectAttackCounter(cases);
}

TEST_F(Sc4Frame, MusicStartsOnTheFirstFrameWithoutTheFrameCount) {
  SceneFirstFrame = 1;
  Paused = 1;
  Frame();
  EXPECT_EQ(MidiOpen, 1) << "even a paused first frame starts the music";
  EXPECT_EQ(SceneFrameCount, 0);
}

// The defeat adds 10 x FrameDelta to its timer per call; past 70 the stage
// hands over to scene 5. In the time-out the frame calls it a second time.
TEST_F(Sc4Frame, DefeatRunsOnceOrTwicePerFrameAndHandsOverToSceneFive) {
  struct Case {
    const char* what;
    float clock, hp, timerBefore;
    float timerAfter;  // while the stage goes on
    int scene;
  } cases[] = {
      {"alive", 2000, 500, 0, 0, 4},
      {"defeated", 2000, 0, 10, 11, 4},
      // The draw's call comes before the time-out takes the hit points.
      {"time-out's first frame", 11000, 500, 10, 11, 4},
      {"timed out", 11000, 0, 10, 12, 4},
      {"defeat ends", 2000, 0, 69.5f, 0, 5},
      {"time-out ends", 11000, 500, 69.5f, 0, 5},
  };
  for (const Case& c : cases) {
    Game_ResetStages();
    SceneNumber = 4;
    FrameDelta = 0.1f;
    StageClock = c.clock;
    Sc4BossState.hp = c.hp;
    Sc4BossState.defeatTimer = c.timerBefore;
    Frame();
    EXPECT_EQ(SceneNumber, c.scene) << c.what;
    if (c.scene == 4) {
      EXPECT_NEAR(Sc4BossState.defeatTimer, c.timerAfter, 1e-3) << c.what;
    }
  }
}

TEST_F(Sc4Frame, BossComesDownSwingsSwaysAndStartsOver) {
  const float home = static_cast<float>(FieldX(180));
  constexpr float step = 10.0f / 60;
  const BossPathCase cases[] = {
      {"waits above", 10, -500, 2550, home, -380, 10},
      {"comes down", 40, home, -100, home, -100 + 78.0f / 60, 40},
      {"at 75 the descent, then home", 75, home, -20, home, 0, 75},
      {"gap leaves it", 100.5f, 7, 8, 7, 8, 100.5f},
      {"diamond down right", 105, home, 0, home + 100.0f / 60, 50.0f / 60, 105},
      {"diamond up left", 115, home, 0, home - 100.0f / 60, -50.0f / 60, 115},
      {"diamond down left", 125, home, 0, home - 100.0f / 60, 50.0f / 60, 125},
      {"diamond up right", 135, home, 0, home + 100.0f / 60, -50.0f / 60, 135},
      {"holds home", 150, 3, 4, home, 0, 150},
      {"sways right", 170, home, 0, home + 40.0f / 60, 0, 170},
      {"sways left", 200, home, 0, home - 40.0f / 60, 0, 200},
      {"sways right again", 260, home, 0, home + 40.0f / 60, 0, 260},
      {"starts over", 281 + step, home, 0, home, 0, 0},
  };
  ExpectBossPath(Sc4Boss, cases);
}

// Which sets a call of the schedule starts: the V rows and drop pairs step
// their counters, the split drops start their records.
bool Started(const ShotRecord* records, int count) {
  for (int i = 0; i < count; ++i)
    if (records[i].launchCounter != 0 || records[i].active != 0) return true;
  return false;
}

struct SetRef {
  const char* name;
  const ShotRecord* records;
  int count;
};

const SetRef kScheduled[] = {
    {"Sc3Val405A", Sc3Val405A, 30},     {"Sc3Val405B", Sc3Val405B, 30},     {"Sc3Val405C", Sc3Val405C, 20},
    {"Sc3Val405D", Sc3Val405D, 20},     {"Sc4Vall20A", Sc4Vall20A, 50},     {"Sc4Vall20B", Sc4Vall20B, 50},
    {"Sc4Vall20C", Sc4Vall20C, 50},     {"Sc4Vall20D", Sc4Vall20D, 50},     {"Sc4Vall20E", Sc4Vall20E, 50},
    {"Sc4Val12A", Sc4Val12A, 2},        {"Sc4Val12B", Sc4Val12B, 3},        {"Sc4Val12C", Sc4Val12C, 3},
    {"Sc4Val12D", Sc4Val12D, 3},        {"Sc4Val12E", Sc4Val12E, 4},
};

using Sc4Schedule = Sc4Frame;

// Both bounds of every window are included; the split drops come only
// while ModeFlagA is not 1.
TEST_F(Sc4Schedule, WindowsIncludeBothBounds) {
  struct Case {
    int modeA;
    int counter;
    const char* started;  // the names, each followed by a space
  } cases[] = {
      {1, 0, "Sc3Val405A Sc3Val405B "},
      {1, 100, "Sc3Val405A Sc3Val405B Sc3Val405C Sc3Val405D "},
      {1, 101, "Sc3Val405C Sc3Val405D "},
      {1, 200, "Sc3Val405C Sc3Val405D Sc4Vall20B Sc4Vall20C "},
      {1, 300, "Sc4Vall20A Sc4Vall20B Sc4Vall20C "},
      {1, 370, "Sc4Vall20A "},
      {1, 375, ""},
      {1, 380, "Sc3Val405A Sc3Val405B "},
      {1, 600, "Sc3Val405A Sc3Val405B Sc4Vall20D Sc4Vall20E "},
      {1, 800, "Sc3Val405C Sc3Val405D Sc4Vall20D Sc4Vall20E "},
      {1, 801, "Sc3Val405C Sc3Val405D "},
      {1, 900, "Sc3Val405A Sc3Val405B Sc3Val405C Sc3Val405D "},
      {1, 979, "Sc3Val405A Sc3Val405B "},
      {1, 980, "Sc3Val405A Sc3Val405B Sc4Vall20A "},
      {1, 1100, "Sc3Val405A Sc3Val405B Sc4Vall20A "},
      {1, 50, "Sc3Val405A Sc3Val405B "},
      {0, 49, "Sc3Val405A Sc3Val405B "},
      {0, 50, "Sc3Val405A Sc3Val405B Sc4Val12A Sc4Val12E "},
      {2, 250, "Sc4Vall20B Sc4Vall20C Sc4Val12A Sc4Val12B Sc4Val12C Sc4Val12D Sc4Val12E "},
      {0, 301, "Sc4Vall20A "},
      {0, 500, "Sc3Val405A Sc3Val405B Sc4Val12A Sc4Val12B Sc4Val12E "},
      {0, 601, "Sc4Vall20D Sc4Vall20E "},
  };
  for (const Case& c : cases) {
    Game_ResetStages();
    ModeFlagA = c.modeA;
    Sc4Attack_Run(c.counter);
    std::string started;
    for (const SetRef& s : kScheduled)
      if (Started(s.records, s.count)) started += std::string(s.name) + " ";
    EXPECT_EQ(started, c.started) << "ModeFlagA " << c.modeA << " counter " << c.counter;
  }
}

using Sc4TimeLine = Sc4Frame;

// Families that fill their slots at once, at the borders of their windows;
// both bounds lie outside.
TEST_F(Sc4TimeLine, FamilyWindowsExcludeTheirBounds) {
  const FamilyWindowCase cases[] = {
      {"Szak10", Szak10, 1, 50, false},      {"Szak10", Szak10, 1, 50.01f, true},
      {"Szak10", Szak10, 1, 99.99f, true},   {"Szak10", Szak10, 1, 100, false},
      {"Szak1L", Szak1L, 1, 150.01f, true},  {"Szak1R", Szak1R, 1, 200, false},
      {"Szak1L", Szak1L, 1, 839.99f, true},  {"Szak1R", Szak1R, 1, 750, false},
      {"Szak9", Szak9, 3, 200, false},       {"Szak9", Szak9, 3, 200.01f, true},
      {"Szak9", Szak9, 3, 299.99f, true},    {"Szak9", Szak9, 3, 300, false},
      {"Szak6A", Szak6A, 1, 350.01f, true},  {"Szak6A", Szak6A, 1, 450, false},
      {"Szak6B", Szak6B, 1, 400, false},     {"Szak6B", Szak6B, 1, 499.99f, true},
      {"Szak6C", Szak6C, 1, 600.01f, true},  {"Szak6C", Szak6C, 1, 650, false},
      {"Szak21A", Szak21A, 1, 700.01f, true}, {"Szak22A", Szak22A, 1, 999.99f, true},
      {"Szak21A", Szak21A, 1, 800, false},
      // Never spawned in this stage.
      {"Szak51", Szak51, 1, 700, false},     {"Szak52C", Szak52C, 1, 700, false},
  };
  ExpectFamilyWindows(Sc4TimeLine_Run, cases);
}

TEST_F(Sc4TimeLine, PowerItemWindowsIncludeTheirBounds) {
  ExpectPowerItemAt(Sc4TimeLine_PowerItems,
                    {{99.9f, false}, {100, true}, {550, true}, {550.1f, false}, {800, true}, {1050, true},
                     {1050.1f, false}});
}

}  // namespace
