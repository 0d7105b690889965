// The path families and the spinners on their paths: the spawn schedule,
// the phase speeds chosen by the path timer, the sets fired in their phases
// under their flags, the bounds with their park points, and whole flights.
#include <cmath>

#include "path_test_support.h"

namespace pathtest {
namespace {

// An open window starts slot k on call 30(k + 1). A slot started by an A
// family (and by the A spinners) starts its count again; the others keep
// counting, so a freed slot is next offered a start 151 calls later.
TEST_F(PathFamilies, SpawnTickStartsEachSlotOnItsCallAndRestartsOnlyTheAFamilies) {
  struct Case {
    const char* name;
    bool restarts;
  } cases[] = {{"Szak30A", true}, {"Szak33A", true}, {"Szak30B", false}, {"Szak33B", false},
               {"Szak40A", true}, {"Szak41A", true}, {"Szak40B", false}, {"Szak41B", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetPathWorld();
    PathFamily f{};
    for (const PathFamily& p : AllPathFamilies())
      if (std::string(p.name) == c.name) f = p;
    ASSERT_NE(f.row, nullptr);
    EnemyRecord* t = f.row->table;
    int startedOn[5] = {};
    for (int call = 1; call <= 150; ++call) {
      f.spawnTick();
      for (int k = 0; k < 5; ++k)
        if (t[k].active && !startedOn[k]) startedOn[k] = call;
    }
    for (int k = 0; k < 5; ++k) EXPECT_EQ(startedOn[k], 30 * (k + 1)) << k;
    EXPECT_EQ(t[0].spawnCounter, c.restarts ? 120 : 150);
    EXPECT_FLOAT_EQ(t[0].x, f.row->spawn.x.base);
    EXPECT_FLOAT_EQ(t[0].y, f.row->spawn.y.base);
    EXPECT_EQ(t[0].pathTimer, 0);
    // Slot 0 frees and waits for its next offer: the restarted count passed
    // 30 again while the slot still flew, so it comes only after the wrap.
    t[0].active = 0;
    int next = 0;
    for (int call = 1; call <= 160 && !next; ++call) {
      f.spawnTick();
      if (t[0].active) next = call;
    }
    EXPECT_EQ(next, c.restarts ? 61 : 31) << "calls after the 150th";
  }
}

// Each phase window sets its speeds, which move the slot from the next move
// on; the rates come with the families.
TEST_F(PathFamilies, ThePathTimerChoosesEachPhasesSpeeds) {
  struct Case {
    const char* name;
    float rate;
    float speeds[5][2];
  } cases[] = {
      {"Szak30A", 25, {{0, 220}, {110, 220}, {210, 220}, {310, 220}, {410, 0}}},
      {"Szak31A", 25, {{0, 220}, {-110, 220}, {-210, 220}, {-310, 220}, {-410, 0}}},
      {"Szak32A", 25, {{0, -220}, {110, -220}, {210, -220}, {310, -220}, {410, 0}}},
      {"Szak33A", 25, {{0, -220}, {-110, -220}, {-210, -220}, {-310, -220}, {-410, 0}}},
      {"Szak30B", 30, {{220, 0}, {220, 110}, {220, 210}, {220, 310}, {0, 410}}},
      {"Szak31B", 25, {{-220, 0}, {-220, 110}, {-220, 210}, {-220, 310}, {0, 410}}},
      {"Szak32B", 30, {{220, 0}, {220, -110}, {220, -210}, {220, -310}, {0, -410}}},
      {"Szak33B", 30, {{-220, 0}, {-220, -110}, {-220, -210}, {-220, -310}, {0, -410}}},
      {"Szak40A", 40, {{0, 220}, {110, 220}, {210, 220}, {310, 220}, {180, 0}}},
      {"Szak41A", 25, {{0, 220}, {-110, 220}, {-210, 220}, {-310, 220}, {-180, 0}}},
      {"Szak40B", 25, {{0, -400}, {110, -220}, {210, -220}, {310, -220}, {180, 0}}},
      {"Szak41B", 25, {{0, -400}, {-110, -220}, {-210, -220}, {-310, -220}, {-180, 0}}},
  };
  const float windows[5][2] = {{0, 10}, {11, 20}, {21, 30}, {31, 40}, {41, 100}};
  for (const Case& c : cases) {
    PathFamily f{};
    for (const PathFamily& p : AllPathFamilies())
      if (std::string(p.name) == c.name) f = p;
    ASSERT_NE(f.row, nullptr) << c.name;
    EnemyRecord& r = f.row->table[2];
    for (int p = 0; p < 5; ++p)
      for (float at : {windows[p][0], windows[p][1]}) {
        SCOPED_TRACE(::testing::Message() << c.name << " timer " << at);
        ResetPathWorld();
        Fly(r, at, 300, 300);
        f.move();
        EXPECT_EQ(r.vx, c.speeds[p][0]);
        EXPECT_EQ(r.vy, c.speeds[p][1]);
        EXPECT_EQ(r.x, 300) << "the new speeds move the slot from the next move";
      }
    // Between two windows the speeds stay; the rate times FrameDelta runs the
    // timer, and the speeds of the last move carry the slot.
    SCOPED_TRACE(c.name);
    ResetPathWorld();
    Fly(r, 10.5f, 300, 300);
    r.vx = 7;
    r.vy = -3;
    f.move();
    EXPECT_EQ(r.vx, 7);
    EXPECT_EQ(r.vy, -3);
    FrameDelta = 0.02f;
    Fly(r, 50, 300, 300);
    r.vx = 100;
    r.vy = 50;
    f.move();
    EXPECT_NEAR(r.pathTimer, 50 + c.rate * 0.02f, 1e-4f);
    EXPECT_NEAR(r.x, 302, 1e-4f);
    EXPECT_NEAR(r.y, 301, 1e-4f);
    // The timer starts over once it reaches 101.
    Fly(r, 100.9f, 300, 300);
    f.move();
    EXPECT_EQ(r.pathTimer, 0);
  }
}

// The sets fire on every move of their phases, once per slot in the phase;
// the sets of Szak32A/33A and Szak32B/33B only under the mode flags.
TEST_F(PathFamilies, SetsFireInTheirPhasesUnderTheirFlags) {
  struct Case {
    void (*move)();
    EnemyRecord* owner;
    float timer;
    const AimedShotRecord* records;
    int count;
    int modeA, modeB;
    int launched;
  } cases[] = {
      {Szak30A_Move, Szak30A, 15, Szak30AVal20241A, 4, 1, 0, 4},
      {Szak30A_Move, Szak30A, 15, Szak30AVal20241B, 5, 1, 0, 0},
      {Szak30A_Move, Szak30A, 25, Szak30AVal20241B, 5, 1, 0, 5},
      {Szak30A_Move, Szak30A, 25, Szak30AVal20241A, 4, 1, 0, 0},
      {Szak31A_Move, Szak31A, 11, Szak31AVal20241A, 4, 1, 0, 4},
      {Szak31A_Move, Szak31A, 10.5f, Szak31AVal20241A, 4, 1, 0, 0},
      {Szak31A_Move, Szak31A, 35, Szak31AVal20241B, 5, 1, 0, 0},
      {Szak32A_Move, Szak32A, 15, Szak32AVal20241A, 4, 1, 0, 0},
      {Szak32A_Move, Szak32A, 15, Szak32AVal20241A, 4, 2, 0, 0},
      {Szak32A_Move, Szak32A, 15, Szak32AVal20241A, 4, 1, 1, 4},
      {Szak33A_Move, Szak33A, 30, Szak33AVal20241B, 5, 1, 1, 5},
      {Szak30B_Move, Szak30B, 20, Szak30BVal16241, 5, 1, 0, 5},
      {Szak31B_Move, Szak31B, 25, Szak31BVal16241, 5, 1, 0, 0},
      {Szak32B_Move, Szak32B, 15, Szak32BVal16241, 5, 1, 0, 0},
      {Szak32B_Move, Szak32B, 15, Szak32BVal16241, 5, 2, 0, 5},
      {Szak33B_Move, Szak33B, 15, Szak33BVal16241, 5, 0, 1, 5},
      {Szak40A_Move, Szak40A, 0, Szak40AVal20241A, 4, 1, 0, 4},
      {Szak40A_Move, Szak40A, 20, Szak40AVal20241B, 5, 1, 0, 5},
      {Szak41A_Move, Szak41A, 5, Szak41AVal20241B, 5, 1, 0, 0},
      {Szak41A_Move, Szak41A, 21, Szak41AVal20241A, 4, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "timer " << c.timer << " flags " << c.modeA << c.modeB);
    ResetPathWorld();
    ModeFlagA = c.modeA;
    ModeFlagB = c.modeB;
    // One slot in the phase launches the whole set, each record from its
    // own owner slot; an exploding slot still fires.
    Fly(c.owner[3], c.timer, 300, 200);
    c.owner[3].dying = 1;
    c.move();
    EXPECT_EQ(ActiveCount(c.records, c.count), c.launched);
  }
}

// A slot beyond a bound is freed at the family's park point, the y test
// before the x test; limits themselves are inside. The spinners also free a
// lock mark that lies outside its limits.
TEST_F(PathFamilies, SlotsBeyondTheBoundsAreParked) {
  struct Case {
    void (*move)();
    EnemyRecord* table;
    float x, y;
    bool stays;
    float parkX;
  } cases[] = {
      {Szak30A_Move, Szak30A, 620, 600, true, -500},   {Szak30A_Move, Szak30A, 620.5f, 300, false, -500},
      {Szak30A_Move, Szak30A, 300, 600.5f, false, -500}, {Szak30A_Move, Szak30A, -900, -900, true, -500},
      {Szak31A_Move, Szak31A, 80, 300, true, -500},     {Szak31A_Move, Szak31A, 79.5f, 300, false, -500},
      {Szak32A_Move, Szak32A, 185, 600, true, -500},    {Szak33A_Move, Szak33A, 515, -900, true, -500},
      {Szak32B_Move, Szak32B, 300, -100, true, -500},   {Szak32B_Move, Szak32B, 300, -100.5f, false, -500},
      {Szak32B_Move, Szak32B, 300, 900, true, -500},    {Szak33B_Move, Szak33B, 79.5f, 300, false, -500},
      {Szak31B_Move, Szak31B, 300, 600.5f, false, -500}, {Szak40A_Move, Szak40A, 60, -120, true, 340},
      {Szak40A_Move, Szak40A, 59.5f, 300, false, 340},  {Szak41A_Move, Szak41A, 620.5f, 300, false, 340},
      {Szak40B_Move, Szak40B, 300, -120.5f, false, 340}, {Szak41B_Move, Szak41B, 515, 600, true, 340},
      {Szak41B_Move, Szak41B, 300, 600.5f, false, 340},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
    ResetPathWorld();
    Fly(c.table[1], 50, c.x, c.y);
    c.table[1].dying = 1;
    c.move();
    EXPECT_EQ(c.table[1].active, c.stays ? 1 : 0);
    if (!c.stays) {
      EXPECT_EQ(c.table[1].x, c.parkX);
      EXPECT_EQ(c.table[1].y, 2550);
      EXPECT_EQ(c.table[1].dying, 1) << "leaving the field leaves the explosion's flags";
    }
  }
  // A spinner's mark inside its limits stays where it is; outside, it goes
  // to its rest place of the move.
  ResetPathWorld();
  Szak40ALockOnTargets[0] = {300, 100, 1, 0};
  Szak40ALockOnTargets[1] = {630, 100, 1, 0};
  Fly(Szak40A[0], 50, 700, 300);
  Fly(Szak40A[1], 50, 700, 300);
  Szak40A_Move();
  EXPECT_EQ(Szak40ALockOnTargets[0].locked, 1);
  EXPECT_EQ(Szak40ALockOnTargets[1].locked, 0);
  EXPECT_EQ(Szak40ALockOnTargets[1].x, 370);
  EXPECT_EQ(Szak40ALockOnTargets[1].y, 0);
}

// Undisturbed flights at 60 frames a second leave where the paths say.
TEST_F(PathFamilies, WholeFlightsLeaveTheFieldWhereThePathsBend) {
  struct Case {
    const char* name;
    bool byX;       // leaves through a side, else through the top or bottom
    float where;    // the other coordinate when it leaves
  } cases[] = {
      {"Szak30A", true, 259},  {"Szak31A", true, 259},  {"Szak32A", true, 241}, {"Szak33A", true, 241},
      {"Szak30B", false, 377}, {"Szak31B", false, 261}, {"Szak32B", false, 377}, {"Szak33B", false, 323},
      {"Szak40A", true, 104},  {"Szak41A", true, 239},  {"Szak40B", true, 163}, {"Szak41B", true, 163},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetPathWorld();
    PathFamily f{};
    for (const PathFamily& p : AllPathFamilies())
      if (std::string(p.name) == c.name) f = p;
    PlayerAlive = 0;
    EnemyRecord& r = f.row->table[0];
    for (int call = 0; call < 30; ++call) f.spawnTick();
    ASSERT_EQ(r.active, 1);
    FrameDelta = 1.0f / 60;
    float lastX = r.x, lastY = r.y, lastTimer = 0;
    int moves = 0;
    while (r.active && moves < 2000) {
      lastX = r.x;
      lastY = r.y;
      lastTimer = r.pathTimer;
      f.move();
      ++moves;
    }
    ASSERT_EQ(r.active, 0);
    EXPECT_GT(lastTimer, 41) << "left in the last phase";
    EXPECT_LT(lastTimer, 101);
    EXPECT_NEAR(c.byX ? lastY : lastX, c.where, 4);
  }
}

}  // namespace
}  // namespace pathtest
