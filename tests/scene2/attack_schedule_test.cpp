// The first boss's attack schedule: which sets a value of the attack counter
// calls, under which Difficulty and mode flags, at the windows' bounds; and
// the stage frame that steps the counter only while the boss is hurt and
// alive and runs the last value of the cycle before the wrap.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/game_state.h"
#include "game/resets.h"
#include "game/scenes.h"
#include "game/stage_clock.h"
#include "player/player_state.h"
#include "stages/scene2/sc2_attacks.h"
#include "stages/scene2/sc2_boss.h"
#include "stages/scene2/sc2_boss_sets.h"
#include "support/game_fixture.h"

namespace {

// A sign that a set's Spawn ran once: a scheduled set's counter, a spiral's
// emitter counter, a line's or split drop's first record in flight.
struct SpawnMark {
  const char* name;
  int (*read)();
};

// `#set` turns the array's name into the string the cases list, and the captureless lambda
// converts to the `int (*)()` field, so each mark reads the set's first record with no other
// state.
#define MARK_COUNTER(set) {#set, [] { return set[0].launchCounter; }}
#define MARK_ACTIVE(set) {#set, [] { return set[0].active; }}
// The spiral sets are told apart by their emitter slot in Sc2BossState rather than by their own
// records; note the pairing D with slot 4 and E with slot 3.
#define MARK_EMITTER(set, e) {#set, [] { return Sc2BossState.emitterCounters[e]; }}

// SpawnedAt can only report sets listed here, so each case's expected set names only these marks.
// A mark works only if Game_ResetStageContent leaves it at 0, since any nonzero read counts as a
// call.
const SpawnMark kMarks[] = {
    MARK_COUNTER(Sc2Val405A),   MARK_COUNTER(Sc2Val405B),   MARK_COUNTER(Sc2Vall20E),
    MARK_COUNTER(Sc2Vall20F),   MARK_COUNTER(Sc2Valarm11A), MARK_COUNTER(Sc2Valarm12A),
    MARK_ACTIVE(Sc2Val201A),    MARK_ACTIVE(Sc2Val201B),    MARK_ACTIVE(Sc2Vall301A),
    MARK_ACTIVE(Sc2Vall301B),   MARK_ACTIVE(Sc2Vall301C),   MARK_ACTIVE(Sc2Vall301D),
    MARK_ACTIVE(Sc2Vall301E),   MARK_ACTIVE(Sc2Vall301F),   MARK_ACTIVE(Sc2Vall301G),
    MARK_ACTIVE(Sc2Vall301H),   MARK_COUNTER(Sc2Vall20A),   MARK_EMITTER(Sc2Val20241A, 0),
    MARK_EMITTER(Sc2Val20241B, 1), MARK_EMITTER(Sc2Val20241C, 2), MARK_EMITTER(Sc2Val20241E, 3),
    MARK_EMITTER(Sc2Val20241D, 4), MARK_EMITTER(Sc2Val20241F, 5), MARK_EMITTER(Sc2Val20241G, 6),
    MARK_EMITTER(Sc2Val20241H, 7), MARK_EMITTER(Sc2Val20241I, 8), MARK_EMITTER(Sc2Val20241J, 9),
    MARK_EMITTER(Sc2Val20241K, 10), MARK_EMITTER(Sc2Val20241L, 11), MARK_COUNTER(Sc2Val40LA),
    MARK_COUNTER(Sc2Val20241M), MARK_COUNTER(Sc2Vall20B),   MARK_COUNTER(Sc2Val20241N),
    MARK_COUNTER(Sc2Vall20C),   MARK_COUNTER(Sc2Vall20D),   MARK_COUNTER(Sc2Val404A),
    MARK_COUNTER(Sc2Vall20G),   MARK_COUNTER(Sc2Vall20H),   MARK_ACTIVE(Sc2Val12A),
    MARK_ACTIVE(Sc2Val12B),     MARK_ACTIVE(Sc2Val12C),
};

#undef MARK_COUNTER
#undef MARK_ACTIVE
#undef MARK_EMITTER

class AttackSchedule : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Game_ResetForNewGame();
    Sc2BossState.x = 180;
    Sc2BossState.y = 0;
    PlayerAlive = 0;
  }
  // Difficulty and the mode flags are globals the cases change, so they are put back here or the
  // next test would inherit the last case's values.
  void TearDown() override {
    Difficulty = 0;
    ModeFlagA = ModeFlagB = 0;
    GameFixture::TearDown();
  }

  // The sets whose Spawn the schedule calls at this counter value.
  static std::set<std::string> SpawnedAt(int counter) {
    // Each counter value starts from a fresh stage so marks left by the previous case cannot show
    // up. The boss is put back at 180, 0 after the reset, the same place SetUp gives it.
    Game_ResetStageContent();
    Sc2BossState.x = 180;
    Sc2BossState.y = 0;
    // Runs the schedule once for this single value, with no frame passing, so each mark shows
    // whether that value called the set's Spawn at all.
    Sc2BossAttacks_Run(counter);
    std::set<std::string> spawned;
    for (const SpawnMark& m : kMarks)
      if (m.read() != 0) spawned.insert(m.name);
    return spawned;
  }
};

const std::set<std::string> kLinesAToF = {"Sc2Vall301A", "Sc2Vall301B", "Sc2Vall301C",
                                          "Sc2Vall301D", "Sc2Vall301E", "Sc2Vall301F"};

// `a` is taken by value so a braced list can be passed and the merged copy returned.
std::set<std::string> Join(std::set<std::string> a, const std::set<std::string>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// Each pair of cases sits on a window's edge. At 20 the arms join only from Difficulty 2 up; G and
// H run at 170 but not 171; C and E run at 3000 but not 3001; lines A to F run at 4250 but not
// 4251.
TEST_F(AttackSchedule, WindowsCallTheirSetsBetweenTheirBounds) {
  struct Case {
    int counter, difficulty, modeA, modeB;
    std::set<std::string> spawned;
  } cases[] = {
      {1, 1, 1, 0, {"Sc2Val40LA", "Sc2Val20241C", "Sc2Val20241E"}},
      {1, 3, 1, 0, {"Sc2Val40LA", "Sc2Val20241C", "Sc2Val20241E"}},
      {19, 3, 1, 0, {"Sc2Val40LA", "Sc2Val20241C", "Sc2Val20241E"}},
      {20, 1, 1, 0, {"Sc2Val40LA", "Sc2Val20241C", "Sc2Val20241E"}},
      {20, 2, 1, 0, {"Sc2Val40LA", "Sc2Val20241C", "Sc2Val20241E", "Sc2Valarm11A", "Sc2Valarm12A"}},
      {20, 3, 1, 0, {"Sc2Val40LA", "Sc2Val20241C", "Sc2Val20241E", "Sc2Valarm11A", "Sc2Valarm12A"}},
      {100, 1, 1, 0, {"Sc2Val40LA", "Sc2Val20241C", "Sc2Val20241E", "Sc2Vall301G", "Sc2Vall301H"}},
      {100, 1, 2, 0,
       {"Sc2Val40LA", "Sc2Val20241C", "Sc2Val20241E", "Sc2Vall301G", "Sc2Vall301H", "Sc2Val201A", "Sc2Val201B"}},
      {170, 1, 1, 0,
       Join({"Sc2Val40LA", "Sc2Val20241C", "Sc2Val20241E", "Sc2Vall301G", "Sc2Vall301H"}, kLinesAToF)},
      {170, 3, 1, 1,
       Join({"Sc2Val40LA", "Sc2Val20241C", "Sc2Val20241E", "Sc2Vall301G", "Sc2Vall301H", "Sc2Valarm11A",
             "Sc2Valarm12A", "Sc2Val201A", "Sc2Val201B"},
            kLinesAToF)},
      {171, 1, 1, 0, Join({"Sc2Val40LA", "Sc2Val20241C", "Sc2Val20241E"}, kLinesAToF)},
      {200, 1, 1, 0, Join({"Sc2Val40LA", "Sc2Val20241C", "Sc2Val20241E", "Sc2Val20241M"}, kLinesAToF)},
      {201, 1, 1, 0, {"Sc2Val20241C", "Sc2Val20241E", "Sc2Val20241M"}},
      {280, 3, 1, 0, {"Sc2Val20241C", "Sc2Val20241E", "Sc2Val20241M", "Sc2Vall20B", "Sc2Valarm11A", "Sc2Valarm12A"}},
      {281, 3, 1, 0, {"Sc2Val20241C", "Sc2Val20241E", "Sc2Val20241M", "Sc2Vall20B"}},
      {450, 1, 1, 1, {"Sc2Val20241C", "Sc2Val20241E", "Sc2Vall20B", "Sc2Val20241N", "Sc2Val201A", "Sc2Val201B"}},
      {600, 1, 1, 0,
       {"Sc2Val20241C", "Sc2Val20241E", "Sc2Val405A", "Sc2Val405B", "Sc2Vall20E", "Sc2Vall20F", "Sc2Val40LA",
        "Sc2Vall301G", "Sc2Vall301H"}},
      {850, 1, 1, 0,
       {"Sc2Val20241C", "Sc2Val20241E", "Sc2Val40LA", "Sc2Vall20C", "Sc2Vall20D", "Sc2Val405A", "Sc2Val405B"}},
      {1100, 1, 1, 0, Join({"Sc2Val20241C", "Sc2Val20241E", "Sc2Val404A"}, kLinesAToF)},
      {1400, 1, 1, 0,
       Join({"Sc2Val20241C", "Sc2Val20241E", "Sc2Val20241A", "Sc2Val20241B", "Sc2Val40LA"}, kLinesAToF)},
      {2000, 1, 1, 0,
       {"Sc2Val20241C", "Sc2Val20241E", "Sc2Val20241A", "Sc2Val20241B", "Sc2Val20241D", "Sc2Val20241F"}},
      {3000, 1, 1, 0,
       {"Sc2Val20241C", "Sc2Val20241E", "Sc2Val20241A", "Sc2Val20241B", "Sc2Val20241D", "Sc2Val20241F"}},
      {3001, 1, 1, 0, {"Sc2Val20241A", "Sc2Val20241B", "Sc2Val20241D", "Sc2Val20241F"}},
      {3600, 1, 1, 0,
       Join({"Sc2Val20241A", "Sc2Val20241B", "Sc2Val20241D", "Sc2Val20241F", "Sc2Vall301G", "Sc2Vall301H"},
            kLinesAToF)},
      {4250, 3, 1, 0, Join({"Sc2Val20241A", "Sc2Val20241B", "Sc2Val20241D", "Sc2Val20241F"}, kLinesAToF)},
      {4251, 3, 1, 0, {"Sc2Val20241A", "Sc2Val20241B", "Sc2Val20241D", "Sc2Val20241F"}},
      {4300, 3, 1, 0, {"Sc2Val20241A", "Sc2Val20241B", "Sc2Val20241D", "Sc2Val20241F"}},
  };
  // The globals must be set before SpawnedAt, because the schedule reads them while it runs.
  for (const Case& c : cases) {
    Difficulty = c.difficulty;
    ModeFlagA = c.modeA;
    ModeFlagB = c.modeB;
    EXPECT_EQ(SpawnedAt(c.counter), c.spawned)
        << "counter " << c.counter << " Difficulty " << c.difficulty << " flags " << c.modeA << ", " << c.modeB;
  }
}

// The stage frame's boss phase: the counter steps only while 0 < hp < 1010;
// the frame that reaches 4300 runs that value's windows and then wraps, so
// the next frame sees 1.
TEST_F(AttackSchedule, TheFrameStepsTheCounterWhileTheBossIsHurtAndWrapsAfterTheLastValue) {
  Start();
  SceneNumber = 2;
  NoDeath = 1;
  struct Case {
    float hp;
    int before, after;
  } cases[] = {{1020, 5, 5}, {1010, 5, 5}, {1009.9f, 5, 6}, {0.5f, 5, 6}, {0, 5, 5}, {900, 4299, 0}, {900, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "hp " << c.hp << " counter " << c.before);
    Game_ResetStageContent();
    // Clock and path timer are the same in every case, so only hp and the counter differ between
    // cases.
    StageClock = 2000;
    Sc2BossState.pathTimer = 140;
    Sc2BossState.hp = c.hp;
    Sc2BossState.attackCounter = c.before;
    Sc2Stage_Frame();
    EXPECT_EQ(Sc2BossState.attackCounter, c.after);
  }
  Game_ResetStageContent();
  StageClock = 2000;
  Sc2BossState.pathTimer = 140;
  Sc2BossState.hp = 900;
  Sc2BossState.attackCounter = 4299;
  Sc2Stage_Frame();
  // Emitter slot 0 belongs to Sc2Val20241A, which the cases above show running at 4300. Sc2Val40LA
  // still at 0 shows window 1 did not run with 4300.
  EXPECT_EQ(Sc2BossState.emitterCounters[0], 1) << "window 8 ran with 4300";
  EXPECT_EQ(Sc2Val40LA[0].launchCounter, 0);
  // The next frame steps 0 to 1, and counter 1 calls Sc2Val40LA, as the first case above shows.
  Sc2Stage_Frame();
  EXPECT_EQ(Sc2Val40LA[0].launchCounter, 1) << "window 1 runs again with 1";
  NoDeath = 0;
}

}  // namespace
