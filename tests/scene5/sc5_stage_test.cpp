// The third stage's frame: the boss window, the attack counter and its
// wrap, the attack rows on their bounds, the time-out, the reset of the
// boss's sets, and the stage played through to the fourth.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/qz_random.h"
#include "game/resets.h"
#include "game/scenes.h"
#include "game/stage_clock.h"
#include "platform/window.h"
#include "player/player_state.h"
#include "stages/scene5/sc5_attacks.h"
#include "stages/scene5/sc5_boss.h"
#include "stages/scene5/sc5_chains.h"
#include "stages/scene5/sc5_falling_sets.h"
#include "stages/scene5/sc5_fans.h"
#include "stages/scene5/sc5_lines.h"
#include "stages/scene5/sc5_whips.h"
#include "support/angles.h"
#include "support/game_fixture.h"

namespace {

// Each test starts from a fresh new game with both the scene and the previous scene set to 5.
class Stage3Frame : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    Game_ResetForNewGame();
    SceneNumber = PreviousScene = 5;
    // One frame adds exactly 1 to the stage clock.
    FrameDelta = 1.0f / 16;
  }
};

// The window is open at both ends for the clock value set before the frame: 1469 and 11099 leave
// the boss still, while a hundredth inside either bound moves it. A positive path timer shows that
// Boss_Move ran, since the reset leaves the timer at 0 or below.
TEST_F(Stage3Frame, TheBossEntersOnlyAfterTheClockPassesItsWindow) {
  struct Case {
    float clockBefore;
    bool bossMoves;
  } cases[] = {{1469, false}, {1469.01f, true}, {11098.99f, true}, {11099, false}};
  for (const Case& c : cases) {
    Boss_ResetState(Sc5Boss);
    StageClock = c.clockBefore;
    Sc5Stage_Frame();
    EXPECT_EQ(Sc5BossState.pathTimer > 0, c.bossMoves) << c.clockBefore;
  }
}

// The counter steps only while the hit points are strictly below 780: 780 holds 5, and 779.9 steps
// it to 6. It wraps so that 4899 steps to 0, never to 4900. At 0 hit points it holds.
TEST_F(Stage3Frame, TheAttackCounterRunsBelowTheThresholdAndWrapsAt4900) {
  struct Case {
    float hp;
    int counterBefore;
    int counterAfter;
  } cases[] = {{780, 5, 5}, {779.9f, 5, 6}, {500, 4899, 0}, {500, 0, 1}, {0.0f, 7, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counterBefore);
    Boss_ResetState(Sc5Boss);
    StageClock = 2000;
    Sc5BossState.hp = c.hp;
    Sc5BossState.attackCounter = c.counterBefore;
    Sc5Stage_Frame();
    EXPECT_EQ(Sc5BossState.attackCounter, c.counterAfter);
  }
}

// The first time-out frame draws the boss before its hit points go; from
// the next frame on the draw's defeat and the time-out's both run.
TEST_F(Stage3Frame, TheTimeOutTakesTheBossesHitPointsAndDefeatsItTwice) {
  StageClock = 10998.5f;
  Sc5Stage_Frame();
  EXPECT_EQ(Sc5BossState.hp, 800) << "10999.5 is before the time-out";
  Sc5Stage_Frame();
  EXPECT_EQ(Sc5BossState.hp, 0);
  // After the second frame the defeat has run once, adding 10 times FrameDelta.
  EXPECT_NEAR(Sc5BossState.defeatTimer, 10 * FrameDelta, 1e-5f);
  Sc5Stage_Frame();
  // On the third frame both the draw's defeat and the time-out's defeat run, so the timer grows by
  // 20 more times FrameDelta, reaching 30.
  EXPECT_NEAR(Sc5BossState.defeatTimer, 30 * FrameDelta, 1e-5f);
}

struct NamedLine {
  const char* name;
  const AimedLineSet* set;
};

// The list header invokes ZV_SC5_LINE once per line set. This expansion keeps only the set's name
// and the address of its Set, so the test list follows the header when lines are added.
std::vector<NamedLine> AllLines() {
  return {
#define ZV_SC5_LINE(set, n, ox, oy, turn, speeds, slide) {#set, &set##Set},
#include "stages/scene5/sc5_line_list.h"
#undef ZV_SC5_LINE
  };
}

// Whether one call of the schedule from a reset called a set's Spawn: a
// line, whip or split drop starts at once; a scheduled set steps its
// counters; a chain its emitter counter.
struct CalledSet {
  std::string name;
  std::function<bool()> called;
};

std::vector<CalledSet> AllSpawnedSets() {
  std::vector<CalledSet> sets;
  // The lambda copies the NamedLine, and with it the set pointer, so it reads the live record 0
  // whenever the check runs.
  for (const NamedLine& line : AllLines()) sets.push_back({line.name, [line] { return line.set->records[0].active == 1; }});
#define ZV_SC5_FAN(set, count) sets.push_back({#set, [] { return set[0].launchCounter == 1; }});
#include "stages/scene5/sc5_fan_list.h"
#undef ZV_SC5_FAN
  // The two 20241 sets and the eight sets on the next loop are scheduled sets, so a call shows as
  // a launch counter stepped to 1.
  for (auto [name, records] : {std::pair{"Sc5Val20241C", Sc5Val20241C}, std::pair{"Sc5Val20241D", Sc5Val20241D}})
    sets.push_back({name, [records] { return records[0].launchCounter == 1; }});
  for (auto [name, records] : {std::pair{"Sc5Vall20A", Sc5Vall20A}, std::pair{"Sc5Vall20B", Sc5Vall20B},
                               std::pair{"Sc5Vall20C", Sc5Vall20C}, std::pair{"Sc5Vall20D", Sc5Vall20D},
                               std::pair{"Sc5Vall20E", Sc5Vall20E}, std::pair{"Sc5Val405A", Sc5Val405A},
                               std::pair{"Sc5Val405B", Sc5Val405B}, std::pair{"Sc5Val405C", Sc5Val405C}})
    sets.push_back({name, [records] { return records[0].launchCounter == 1; }});
  // Of the split drops, only Sc5Val13A and Sc5Val13I are tracked. They start at once, so a call
  // shows as record 0 active.
  for (auto [name, records] : {std::pair{"Sc5Val13A", Sc5Val13A}, std::pair{"Sc5Val13I", Sc5Val13I}})
    sets.push_back({name, [records] { return records[0].active == 1; }});
  for (auto [name, whip] : {std::pair{"Sc5Val3017aA", Sc5Val3017aA}, std::pair{"Sc5Val3018aA", Sc5Val3018aA},
                            std::pair{"Sc5Val3017aB", Sc5Val3017aB}, std::pair{"Sc5Val3018aB", Sc5Val3018aB}})
    sets.push_back({name, [whip] { return whip[0].active == 1; }});
  // The names built here are the strings kChains lists, so rows can name all six emitters at once.
  for (int e = 0; e < 6; ++e)
    sets.push_back({"chain " + std::to_string(e), [e] { return Sc5BossState.emitterCounters[e] == 1; }});
  return sets;
}

using Names = std::vector<std::string>;

// The left-turned and right-turned groups of six lines are always called together, in the 250,
// 1200 and 1250 rows.
const Names kLeftTurned = {"Sc5Vall3011C", "Sc5Vall3011D", "Sc5Vall3011E",
                           "Sc5Vall3011F", "Sc5Vall3011G", "Sc5Vall3011H"};
const Names kRightTurned = {"Sc5Vall3011O", "Sc5Vall3011P", "Sc5Vall3011Q",
                            "Sc5Vall3011R", "Sc5Vall3011S", "Sc5Vall3011T"};
const Names kChains = {"chain 0", "chain 1", "chain 2", "chain 3", "chain 4", "chain 5"};

// The parts are concatenated in order, and duplicates are kept.
Names Join(std::initializer_list<Names> parts) {
  Names all;
  for (const Names& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// The sets one frame's schedule calls, from a reset, by the counter's new
// value and the mode flags; both bounds of a window hold.
TEST_F(Stage3Frame, TheAttackRowsOnTheirBounds) {
  // The counter goes straight to Sc5Attacks_Run. Pairs such as 1510 and 1900 against 1501 and 1901
  // show a window holding both bounds. The 350 rows show that mode flag B adds the two 20241 sets.
  struct Case {
    int counter;
    int modeFlagB;
    Names called;
  } cases[] = {
      {29, 0, {}},
      {30, 0, {"Sc5Val20241C", "Sc5Val20241D"}},
      {60, 0, {"Sc5Val20241C", "Sc5Val20241D", "Sc5Val405A", "Sc5Val405B", "Sc5Val405C"}},
      {81, 0, {}},
      {100, 0, {"Sc5Vall3011AC", "Sc5Vall3011AD"}},
      {200, 0, {"Sc5Vall3011AC", "Sc5Vall3011AD", "Sc5Vall3011Y", "Sc5Vall3011Z", "Sc5Vall20D", "Sc5Vall20E"}},
      {250, 0, Join({{"Sc5Vall20D", "Sc5Vall20E"}, kLeftTurned, kRightTurned})},
      {350, 0, {"Sc5Vall3011AA", "Sc5Vall3011AB"}},
      {350, 1, {"Sc5Vall3011AA", "Sc5Vall3011AB", "Sc5Val20241C", "Sc5Val20241D"}},
      {500,
       0,
       {"Sc5Vall3011AA", "Sc5Vall3011AB", "Sc5Vall3011Y", "Sc5Vall3011Z", "Sc5Val405A", "Sc5Val405B", "Sc5Val405C",
        "Sc5Vall20B", "Sc5Vall20C", "Sc5Val20241C", "Sc5Val20241D"}},
      {600, 0, {"Sc5Vall20B", "Sc5Vall20C", "Sc5Val3017aA", "Sc5Val3018aA"}},
      {950, 0, {"Sc5Vall20A", "Sc5Vall3011AC", "Sc5Vall3011AD"}},
      {1200,
       0,
       Join({{"Sc5Vall3011AC", "Sc5Vall3011AD", "Sc5Vall3011AA", "Sc5Vall3011AB", "Sc5Vall3011Y", "Sc5Vall3011Z",
              "Sc5Vall3011I", "Sc5Vall3011U"},
             kLeftTurned,
             kRightTurned})},
      {1250,
       0,
       Join({{"Sc5Vall3011I", "Sc5Vall3011U", "Sc5Val3017aA", "Sc5Val3018aA", "Sc5Val3017aB", "Sc5Val3018aB"},
             kLeftTurned,
             kRightTurned})},
      {1501, 0, {}},
      {1510, 0, kChains},
      {1900, 0, kChains},
      {1901, 0, {}},
      {1920, 0, {"Sc5Val40l1A"}},
      {3120, 0, {"Sc5Val40l1S"}},
      {3500, 0, {"Sc5Val40l1B", "Sc5Val40l1C"}},
      {4700, 0, {"Sc5Val40l1T", "Sc5Val40l1U"}},
      {4900, 0, {"Sc5Val40l1E", "Sc5Val40l1F"}},
  };
  // Every tracked set is checked in every case, so a set called when it is not listed fails just
  // as a missing one does.
  const std::vector<CalledSet> sets = AllSpawnedSets();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.counter << " flag B " << c.modeFlagB);
    // A reset before each case clears the counters the last case stepped. It also puts the boss at
    // 180, 0, the hold point of its path.
    Game_ResetStageContent();
    Sc5BossState.x = 180;
    Sc5BossState.y = 0;
    ModeFlagB = c.modeFlagB;
    Sc5Attacks_Run(c.counter);
    for (const CalledSet& set : sets) {
      const bool expected = std::find(c.called.begin(), c.called.end(), set.name) != c.called.end();
      EXPECT_EQ(set.called(), expected) << set.name;
    }
  }
}

// The split drops come in windows of the boss's hit points, and never with
// the title's mode flags.
TEST_F(Stage3Frame, TheSplitDropsFollowTheHitPointsUnlessModeFlagAIsOne) {
  // With mode flag A at 2, the hit-point windows include their bounds: 770 and 740 launch, while
  // 770.1 and 739.9 do not. Down at 59.9 nothing launches. With flag A at 1, nothing launches at
  // any hit points.
  struct Case {
    int modeFlagA;
    float hp;
    bool launched;
  } cases[] = {{2, 770, true},  {2, 770.1f, false}, {2, 740, true}, {2, 739.9f, false}, {2, 490, true},
               {2, 460, true},  {2, 90, true},      {2, 59.9f, false}, {1, 760, false}, {1, 75, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flag A " << c.modeFlagA << " hp " << c.hp);
    Game_ResetStageContent();
    Sc5BossState.x = 180;
    Sc5BossState.y = 0;
    Sc5BossState.hp = c.hp;
    ModeFlagA = c.modeFlagA;
    Sc5Attacks_Run(1);  // a counter no window holds
    // All three groups launch together or not at all.
    for (const ShotRecord* group : {Sc5Val13A, Sc5Val13E, Sc5Val13I})
      EXPECT_EQ(group[0].active, c.launched ? 1 : 0);
  }
}

TEST_F(Stage3Frame, TheResetParksEverySetByItsKindsRule) {
  // Each field of record 0 gets a distinct nonzero value, so a field the reset skips would show.
  for (const NamedLine& line : AllLines()) line.set->records[0] = AimedShotRecord{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1};
  Sc5Zor4B[3] = ChainSegment{1, 2, 3, 1};
  Sc5Val3018aB[6].active = 1;
  Game_ResetStageContent();
  // One table holds every set's start heading: -3 degrees for the lines.
  constexpr float kLineRest = -3 * kPi / 180;
  for (const NamedLine& line : AllLines())
    for (int i = 0; i < line.set->perLine; ++i) {
      const AimedShotRecord& r = line.set->records[i];
      EXPECT_EQ(r.active, 0) << line.name;
      EXPECT_EQ(r.x, -500) << line.name;
      EXPECT_EQ(r.y, 2550) << line.name;
      EXPECT_FLOAT_EQ(r.heading, kLineRest) << line.name;
      EXPECT_EQ(r.speed, 0) << line.name;
      // The reset draws the cell rather than zeroing it; its range is below 10.
      EXPECT_LT(r.animFrame, 10) << line.name;
    }
  EXPECT_EQ(Sc5Zor4B[3].active, 0);
  EXPECT_EQ(Sc5Zor4B[3].y, 500);
  EXPECT_EQ(Sc5Val3018aB[6].active, 0);
  EXPECT_EQ(Sc5Val3018aB[6].y, 2550);
}

// Seeding with the same value before each reset must give the same cells in the same order.
TEST_F(Stage3Frame, TheResetDrawsTheSameCellsFromTheSameSeed) {
  std::vector<int> first, second;
  for (std::vector<int>* cells : {&first, &second}) {
    qzRandom::Seed(1234);
    Game_ResetStageContent();
    for (const NamedLine& line : AllLines())
      for (int i = 0; i < line.set->perLine; ++i) cells->push_back(line.set->records[i].animFrame);
  }
  EXPECT_EQ(first, second);
  // If every cell equalled the first, the count would equal the size; that would mean a fixed
  // value rather than a draw.
  EXPECT_NE(std::count(first.begin(), first.end(), first[0]), static_cast<long>(first.size()))
      << "the cells are drawn, not one value";
}

// Fire held, the ship immortal: the stage runs from its first frame to the
// boss's defeat, and the fourth stage's scene follows.
TEST_F(Stage3Frame, HoldingFireReachesTheFourthStage) {
  // The ship cannot die, so only the boss's defeat or the time-out can end the stage.
  NoDeath = 1;
  Difficulty = 1;
  ShipType = 1;
  // A Z key-down is posted and the queue pumped through the window procedure, which leaves fire
  // held for the whole run.
  plat::PostMessage({plat::Msg::KeyDown, static_cast<uint32_t>('Z'), 0});
  plat::Message m;
  while (plat::PeekMessage(m)) Game_WindowProc(m);
  SceneNumber = 5;
  PreviousScene = 0;
  int frames = 0;
  // Each pass advances the headless clock 17 ms. Only passes where Game_IdlePass reports true are
  // counted, and the cap of 43200 frames stops a stage that never ends.
  while (SceneNumber == 5 && frames < 60 * 720) {
    plat::headless::AdvanceMs(17);
    frames += Game_IdlePass() ? 1 : 0;
  }
  EXPECT_EQ(SceneNumber, 6) << "after " << frames << " frames, clock " << StageClock;
  // 41220 frames is the bound taken to mean the boss fell before the time-out.
  EXPECT_LT(frames, 60 * 687) << "the boss fell before the time-out";
}

}  // namespace
