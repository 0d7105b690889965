// The fourth stage: its boss window, attack counter and time-out, the
// families' time line, the power-item windows, and the boss's path.
#include <gtest/gtest.h>

#include "enemies/families/families.h"
#include "game/game_state.h"
#include "game/resets.h"
#include "game/scenes.h"
#include "game/screen_layout.h"
#include "game/stage_clock.h"
#include "player/power_item.h"
#include "stages/stage4/sc6_boss.h"
#include "stages/stage4/sc6_time_line.h"
#include "support/family_checks.h"
#include "support/game_fixture.h"

namespace {

// Field x 160 is where the rising intro piece waits, and field x 210 is the boss's home. Both are
// floats so that they compare directly with the boss coordinates.
constexpr float kRiserX = static_cast<float>(FieldX(160));
constexpr float kHomeX = static_cast<float>(FieldX(210));

}  // namespace

// A new game in scene 6. Frames run with FrameDelta 0, so the stage clock
// stays where a case puts it.
class Sc6Frame : public GameFixture {
 protected:
  // ModeFlagA 1, ModeFlagB 0 and Difficulty 1 are the settings that the boss's counter cases
  // assume, unless a case changes Difficulty itself.
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    Game_ResetForNewGame();
    ModeFlagA = 1;
    ModeFlagB = 0;
    Difficulty = 1;
    SceneNumber = 6;
    FrameDelta = 0;
  }

  // The boss with `hp`, its counter at `counter`, and one frame at `clock`.
  static void FrameWithBoss(float clock, float hp, int counter) {
    // The stages are reset first, and the hit points, counter and clock are set after it, so each
    // case begins from exactly these values.
    Game_ResetStages();
    FrameDelta = 0;
    Sc6BossState.hp = hp;
    Sc6BossState.attackCounter = counter;
    StageClock = clock;
    Sc6Stage_Frame();
  }
};

// The counter moves from 7 to 8 only when the boss phase runs; hp 500 is below 980, so the counter
// always advances inside the window. The cases 1300 and 11100 both leave it at 7.
TEST_F(Sc6Frame, BossPhaseRunsOnlyInsideItsWindow) {
  struct Case {
    float clock;
    bool runs;
  } cases[] = {{1300, false}, {1300.01f, true}, {11099.99f, true}, {11100, false}};
  for (const Case& c : cases) {
    FrameWithBoss(c.clock, 500, 7);
    EXPECT_EQ(Sc6BossState.attackCounter, c.runs ? 8 : 7) << "clock " << c.clock;
  }
}

// Inside the window the time-out sets the hit points to 0: 10999.99 keeps 500, while 11000 and
// 11099.99 give 0.
TEST_F(Sc6Frame, TimeOutTakesTheHitPointsFrom11000) {
  struct Case {
    float clock;
    bool timedOut;
  } cases[] = {{10999.99f, false}, {11000, true}, {11099.99f, true}};
  for (const Case& c : cases) {
    FrameWithBoss(c.clock, 500, 7);
    EXPECT_EQ(Sc6BossState.hp == 0, c.timedOut) << "clock " << c.clock;
  }
}

// The cycle is 1770 frames at every difficulty.
TEST_F(Sc6Frame, AttackCounterRunsBelow980AndWrapsAt1770) {
  // Clock 2000 lies inside the boss window. Hp 980 holds the counter and 979.9 advances it, so it
  // runs only below 980, and hp 0 holds it too. The counter goes from 1768 to 1769, then from 1769
  // to 0, and the wrap is the same at Difficulty 1, 2 and 3.
  struct Case {
    int difficulty;
    float hp;
    int before, after;
  } cases[] = {
      {1, 980, 5, 5},      {1, 979.9f, 5, 6},   {1, 0, 5, 5},        {1, 500, 1768, 1769},
      {1, 500, 1769, 0},   {2, 500, 1769, 0},   {3, 500, 1769, 0},   {3, 500, 1768, 1769},
  };
  for (const Case& c : cases) {
    Difficulty = c.difficulty;
    FrameWithBoss(2000, c.hp, c.before);
    EXPECT_EQ(Sc6BossState.attackCounter, c.after) << "difficulty " << c.difficulty << " hp " << c.hp << " from "
                                                   << c.before;
  }
}

TEST_F(Sc6Frame, MusicStartsOnTheFirstFrameOnly) {
  // From the fixture's fresh state, a single frame sets the scene's frame count to 1 and opens the
  // music.
  Sc6Stage_Frame();
  EXPECT_EQ(SceneFrameCount, 1);
  EXPECT_EQ(MidiOpen, 1);
}

class Sc6TimeLine : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    Game_ResetStagesThenNew();
    ModeFlagA = 1;
    ModeFlagB = 0;
  }
};

// The families that fill their slots at once, at the borders of their
// windows; both bounds lie outside.
TEST_F(Sc6TimeLine, FamilyWindowsExcludeTheirBounds) {
  // The field slots is how many records of the table are counted: 3 for most families, and 1 for
  // Szak51 and Szak52C. A case checks only whether any slot filled, not how many.
  struct Case {
    const char* family;
    const EnemyRecord* table;
    int slots;
    float clock;
    bool spawns;
  } cases[] = {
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
  for (const Case& c : cases) {
    // The families are parked before each call, so each case sees only what this single run of the
    // time line spawned.
    Families_ParkAll();
    StageClock = c.clock;
    Sc6TimeLine_Run();
    EXPECT_EQ(ActiveSlots(c.table, c.slots) > 0, c.spawns) << c.family << " at " << c.clock;
  }
}

TEST_F(Sc6TimeLine, PowerItemWindowsIncludeTheirBounds) {
  struct Case {
    float clock;
    bool spawns;
  } cases[] = {{99.9f, false},  {100, true},  {150, true},     {150.1f, false}, {300, true},  {350, true},
               {500, true},     {550, true},  {799.9f, false}, {800, true},     {850, true},  {900, false},
               {1000, true},    {1050, true}, {1050.1f, false}};
  for (const Case& c : cases) {
    PowerItem_Park();
    StageClock = c.clock;
    Sc6TimeLine_PowerItems();
    EXPECT_EQ(PowerItem.active, c.spawns ? 1 : 0) << "clock " << c.clock;
  }
}

class Sc6BossTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    Game_ResetStages();
    // At this FrameDelta, each Boss_Move adds 1/6 to the path clock before it picks a window, and
    // the moves in the cases below are per-second speeds times 1/60.
    FrameDelta = 1.0f / 60;
  }
};

TEST_F(Sc6BossTest, PathWindowsOnTheirBorders) {
  // FrameDelta 1/60: each call adds 1/6 to the path clock first.
  constexpr float step = 10.0f / 60;
  struct Case {
    const char* what;
    float timerAfter;  // the path clock once the call has added its step
    float xBefore, yBefore;
    float expectX, expectY, expectTimer;
  } cases[] = {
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
  for (const Case& c : cases) {
    // The timer is set one step short, so that after the call adds its step the clock reads
    // exactly timerAfter. For example, 60 - 1/6 = 59.833 becomes 60 again. The case 241 then
    // expects 151, because the loop takes 90 off the clock and the boss does not move on that
    // call.
    Sc6BossState.pathTimer = c.timerAfter - step;
    Sc6BossState.x = c.xBefore;
    Sc6BossState.y = c.yBefore;
    Boss_Move(Sc6Boss);
    // The positions come from float sums of steps such as 80/60, so they are compared within 1e-3.
    EXPECT_NEAR(Sc6BossState.x, c.expectX, 1e-3) << c.what;
    EXPECT_NEAR(Sc6BossState.y, c.expectY, 1e-3) << c.what;
    EXPECT_NEAR(Sc6BossState.pathTimer, c.expectTimer, 1e-3) << c.what;
  }
  // After the loop the next call finds the boss in the hold, at home.
  Sc6BossState.x = 300;
  // The clock is now about 151.17, inside the hold, so this call puts the boss back at kHomeX and
  // y 0, even from x 300.
  Boss_Move(Sc6Boss);
  EXPECT_EQ(Sc6BossState.x, kHomeX);
  EXPECT_EQ(Sc6BossState.y, 0);
}

TEST_F(Sc6BossTest, RiserWaitsBelowTheFieldThenRisesAndIsParkedAbove480) {
  // At path clock 0, one call places the intro piece at kRiserX, below the field at BottomY(600),
  // with speed 400.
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
  // From here on, each call first adds 0.2 to the path clock. The timers 20 and 59.9 therefore
  // become 20.2 and 60.1, which lie outside the rise, so y stays at 100. Timer 30 rises 8 pixels:
  // 100 becomes 92, and -472 becomes -480 and is still kept. From -473 it would reach -481, above
  // -480, so the piece is parked at y 2550.
  FrameDelta = 0.02f;
  for (const Case& c : cases) {
    // The intro piece is set again in each case, so that no earlier case's move or parking carries
    // over.
    Sc6BossIntro = {kRiserX, c.yBefore, 400};
    Sc6BossState.pathTimer = c.timerBefore;
    Boss_Move(Sc6Boss);
    EXPECT_FLOAT_EQ(Sc6BossIntro.y, c.expectY) << c.timerBefore << " " << c.yBefore;
    // The x position changes to -500 only in the parked case; every other case keeps kRiserX.
    EXPECT_EQ(Sc6BossIntro.x, c.expectY == 2550 ? -500 : kRiserX) << c.yBefore;
  }
}
