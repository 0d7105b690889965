// The two spawn forms of the family template: the fill-all Spawn a stage
// calls on every frame of a window, and SpawnTick with its per-slot
// schedule; both refill the slots that destroyed or departed enemies free.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "enemy_test_support.h"

namespace enemytest {
namespace {

class FamilySpawn : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearFamilies();
    Families_ParkAll();
    FamilyLockTargets_ResetAll();
    qzRandom::Seed(5);
    // Neither mode: the explosions count their frames without drawing.
    AdditiveEffects = 2;
  }
  void TearDown() override { AdditiveEffects = 1; }

  // Hits the slot and runs its explosion to the end; answers how many
  // draws it took.
  static int Destroy(const FamilyDef& f, int slot) {
    Family_Hit(f, slot);
    return ExplodeToEnd(f, slot);
  }
};

// A stage frame of an open Szak10 window: Spawn, then the draw's explosion
// steps. Live slots are never touched; a destroyed slot is free after its
// 20 explosion frames and started again, at the top, by the next Spawn.
TEST_F(FamilySpawn, FillAllRefillsADestroyedSlotWhileTheWindowLasts) {
  auto frame = [] {
    Szak10_Spawn();
    ExplodeStepAll(Szak10Family);
  };
  frame();
  for (int i = 0; i < 3; ++i) ASSERT_EQ(Szak10[i].active, 1);
  EnemyRecord first[3] = {Szak10[0], Szak10[1], Szak10[2]};

  Szak10_Hit(1);
  for (int f = 1; f <= 20; ++f) {
    frame();
    SCOPED_TRACE("explosion frame " + std::to_string(f));
    EXPECT_EQ(Szak10[1].active, f < 20 ? 1 : 0);
    EXPECT_EQ(Szak10[1].x, f < 20 ? first[1].x : -500);
    EXPECT_EQ(std::memcmp(&Szak10[0], &first[0], sizeof(EnemyRecord)), 0);
    EXPECT_EQ(std::memcmp(&Szak10[2], &first[2], sizeof(EnemyRecord)), 0);
  }
  frame();
  EXPECT_EQ(Szak10[1].active, 1);
  EXPECT_EQ(Szak10[1].dying, 0);
  EXPECT_EQ(Szak10[1].y, -80);

  // A slot freed by leaving the field is filled again just the same.
  Family_ParkOnMove(Szak10Family, 2);
  EXPECT_EQ(Szak10[2].active, 0);
  frame();
  EXPECT_EQ(Szak10[2].active, 1);
  EXPECT_EQ(Szak10[2].y, -80);

  // Once the window has closed (no more Spawn), a destroyed slot stays free.
  EXPECT_EQ(Destroy(Szak10Family, 0), 20);
  ExplodeStepAll(Szak10Family);
  EXPECT_EQ(Szak10[0].active, 0);
}

// SpawnTick from counters at 0: slot k is first started on call
// tick * (k + 1). Slot 0, destroyed at once, is started again on the call
// given: 30 later in the families whose start restarts the slot's cycle,
// at the next cycle in the others. Slot 1, still alive at its next tick,
// is skipped and keeps its enemy.
TEST_F(FamilySpawn, SpawnTickStartsEachSlotAtItsTickAndRefillsItNextTime) {
  struct Case {
    const FamilyDef* family;
    void (*spawnTick)();
    int tick, cycle;
    int restartOfSlot0;
  } cases[] = {
      {&Szak21CFamily, Szak21C_SpawnTick, 100, 500, 601}, {&Szak22CFamily, Szak22C_SpawnTick, 100, 500, 601},
      {&Szak30AFamily, Szak30A_SpawnTick, 30, 150, 60},   {&Szak33AFamily, Szak33A_SpawnTick, 30, 150, 60},
      {&Szak30BFamily, Szak30B_SpawnTick, 30, 150, 181},  {&Szak33BFamily, Szak33B_SpawnTick, 30, 150, 181},
      {&Szak40AFamily, Szak40A_SpawnTick, 30, 150, 60},   {&Szak41AFamily, Szak41A_SpawnTick, 30, 150, 60},
      {&Szak40BFamily, Szak40B_SpawnTick, 30, 150, 181},  {&Szak41BFamily, Szak41B_SpawnTick, 30, 150, 181},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family->name);
    SetUp();
    EnemyRecord* t = c.family->table;
    int firstStart[5] = {0, 0, 0, 0, 0};
    int restart = 0;
    bool slot1Marked = false;
    for (int call = 1; call <= c.cycle + 1 + 2 * c.tick + 1; ++call) {
      bool wasActive[5];
      for (int k = 0; k < 5; ++k) wasActive[k] = t[k].active != 0;
      c.spawnTick();
      for (int k = 0; k < 5; ++k) {
        if (wasActive[k] || t[k].active == 0) continue;
        if (firstStart[k] == 0) {
          firstStart[k] = call;
        } else if (k == 0 && restart == 0) {
          restart = call;
        } else {
          ADD_FAILURE() << "slot " << k << " started again on call " << call << " while alive";
        }
        if (k == 0 && restart == 0) {
          EXPECT_EQ(Destroy(*c.family, 0), 16);
        }
      }
      if (firstStart[1] != 0 && !slot1Marked) {
        t[1].y = 321;
        slot1Marked = true;
      }
    }
    for (int k = 0; k < 5; ++k) EXPECT_EQ(firstStart[k], c.tick * (k + 1)) << "slot " << k;
    EXPECT_EQ(restart, c.restartOfSlot0);
    EXPECT_EQ(t[1].active, 1);
    EXPECT_EQ(t[1].y, 321) << "a live slot is not started again";
  }
}

// What a start writes, family by family, in the 800x600 layout: fixed values
// exactly, random ones within their ranges (both ends included), and the
// speeds a family never reads left as they were.
TEST_F(FamilySpawn, StartValuesOfEveryFamily) {
  constexpr float kKept = 12345;
  struct Range {
    float lo, hi;
  };
  constexpr Range kKeptRange{kKept, kKept};
  struct Case {
    const FamilyDef* family;
    Range x, y, vx, vy;
  } cases[] = {
      {&Szak10Family, {210, 519}, {-80, -80}, kKeptRange, {70, 129}},
      {&Szak3Family, {180, 539}, {480, 480}, {0, 0}, {-219, -120}},
      {&Szak4Family, {180, 519}, {480, 480}, {0, 0}, {-199, -120}},
      {&Szak1LFamily, {220, 220}, {-60, -60}, {0, 9}, {60, 239}},
      {&Szak1RFamily, {520, 520}, {-60, -60}, {0, 9}, {60, 239}},
      {&Szak6AFamily, {180, 539}, {-80, -80}, {0, 9}, {120, 199}},
      {&Szak6BFamily, {180, 539}, {-80, -80}, {0, 9}, {140, 219}},
      {&Szak6CFamily, {180, 539}, {-80, -80}, kKeptRange, {40, 119}},
      {&Szak9Family, {180, 539}, {-80, -80}, kKeptRange, {50, 109}},
      {&Szak6LFamily, {90, 90}, {0, 99}, {51, 100}, {41, 90}},
      {&Szak6RFamily, {620, 620}, {0, 99}, {51, 100}, {41, 90}},
      {&Szak12Family, {160, 559}, {-100, -100}, kKeptRange, {52, 119}},
      {&Szak13LFamily, {90, 90}, {0, 199}, {50, 99}, kKeptRange},
      {&Szak13RFamily, {620, 620}, {0, 199}, {50, 99}, kKeptRange},
      {&Szak52LFamily, {-20, -20}, {-160, -160}, kKeptRange, {80, 159}},
      {&Szak52RFamily, {620, 620}, {-160, -160}, kKeptRange, {80, 159}},
      {&Szak21AFamily, {90, 90}, {-90, -90}, {60, 129}, {70, 139}},
      {&Szak21BFamily, {90, 90}, {60, 60}, {70, 149}, {80, 159}},
      {&Szak21CFamily, {90, 90}, {20, 20}, {200, 200}, {200, 200}},
      {&Szak22AFamily, {620, 620}, {-90, -90}, {60, 129}, {70, 139}},
      {&Szak22BFamily, {620, 620}, {60, 60}, {70, 149}, {80, 159}},
      {&Szak22CFamily, {620, 620}, {20, 20}, {-200, -200}, {200, 200}},
      {&Szak30AFamily, {185, 185}, {-100, -100}, {0, 0}, {0, 0}},
      {&Szak31AFamily, {515, 515}, {-100, -100}, {0, 0}, {0, 0}},
      {&Szak32AFamily, {185, 185}, {600, 600}, {0, 0}, {0, 0}},
      {&Szak33AFamily, {515, 515}, {600, 600}, {0, 0}, {0, 0}},
      {&Szak30BFamily, {80, 80}, {100, 100}, {0, 0}, {0, 0}},
      {&Szak31BFamily, {620, 620}, {100, 100}, {0, 0}, {0, 0}},
      {&Szak32BFamily, {80, 80}, {240, 240}, {0, 0}, {0, 0}},
      {&Szak33BFamily, {620, 620}, {240, 240}, {0, 0}, {0, 0}},
      {&Szak40AFamily, {205, 205}, {-120, -120}, {0, 0}, {0, 0}},
      {&Szak41AFamily, {495, 495}, {-120, -120}, {0, 0}, {0, 0}},
      {&Szak40BFamily, {185, 185}, {600, 600}, {0, 0}, {0, 0}},
      {&Szak41BFamily, {515, 515}, {600, 600}, {0, 0}, {0, 0}},
      {&Szak50AFamily, {180, 479}, {-120, -120}, {47, 96}, {60, 119}},
      {&Szak51Family, {180, 379}, {-220, -220}, {47, 96}, {60, 119}},
      {&Szak52CFamily, {180, 419}, {-160, -160}, {47, 96}, {60, 119}},
      {&Szak53LFamily, {-20, -20}, {100, 159}, {200, 200}, {280, 280}},
      {&Szak53RFamily, {620, 620}, {100, 159}, {200, 200}, {280, 280}},
      {&Szak50LFamily, {-20, -20}, {50, 99}, {200, 200}, {280, 280}},
      {&Szak50RFamily, {640, 640}, {50, 99}, {200, 200}, {280, 280}},
      {&Szak54LFamily, {-20, -20}, {-150, -150}, {200, 200}, {280, 280}},
      {&Szak54RFamily, {620, 620}, {-150, -150}, {200, 200}, {280, 280}},
      {&Szak60Family, {180, 319}, {-300, -300}, {80, 80}, {80, 80}},
  };
  ASSERT_EQ(std::size(cases), static_cast<size_t>(CommonFamilyCount));
  auto within = [](float v, Range r) { return r.lo <= v && v <= r.hi && v == std::floor(v); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family->name);
    for (int run = 0; run < 200; ++run) {
      EnemyRecord* t = c.family->table;
      for (int i = 0; i < c.family->capacity; ++i) {
        t[i] = EnemyRecord{};
        t[i].vx = t[i].vy = kKept;
      }
      Family_SpawnAll(*c.family);
      for (int i = 0; i < c.family->capacity; ++i) {
        ASSERT_TRUE(within(t[i].x, c.x)) << t[i].x;
        ASSERT_TRUE(within(t[i].y, c.y)) << t[i].y;
        ASSERT_TRUE(within(t[i].vx, c.vx)) << t[i].vx;
        ASSERT_TRUE(within(t[i].vy, c.vy)) << t[i].vy;
      }
    }
  }
}

// A start clears the explosion, animation and path state, keeps what the
// family carries over (explodeCycle, noHit, the spin angle, the spiral
// counters), restarts the spawn cycle only in the families that say so, and
// resets the lock mark only in the families that say so.
TEST_F(FamilySpawn, AStartClearsTheSlotsStateAndKeepsTheRest) {
  std::map<std::string, LockOnTarget> lockAfterStart = {
      {"Szak3", {290, 500, 0, 0}},   {"Szak4", {290, 0, 0, 0}},    {"Szak21A", {290, 0, 0, 0}},
      {"Szak21B", {290, 0, 0, 0}},   {"Szak22A", {290, 0, 0, 0}},  {"Szak22B", {290, 0, 0, 0}},
      {"Szak40A", {290, 0, 0, 0}},   {"Szak41A", {290, 0, 0, 0}},  {"Szak40B", {290, 0, 0, 0}},
      {"Szak41B", {290, 0, 0, 0}},
  };
  std::vector<std::string> restartCycle = {"Szak30A", "Szak31A", "Szak32A", "Szak33A", "Szak40A", "Szak41A"};
  for (const FamilyDef* f : CommonFamilies) {
    SCOPED_TRACE(f->name);
    for (int i = 0; i < f->capacity; ++i) {
      f->table[i] = Scrambled(i);
      f->table[i].active = 0;
      if (f->lock.table) f->lock.table[i] = {7, 8, 1, 0};
    }
    Family_SpawnAll(*f);
    bool restarts = std::find(restartCycle.begin(), restartCycle.end(), f->name) != restartCycle.end();
    for (int i = 0; i < f->capacity; ++i) {
      const EnemyRecord& r = f->table[i];
      EnemyRecord before = Scrambled(i);
      EXPECT_EQ(r.active, 1);
      EXPECT_EQ(r.dying, 0);
      EXPECT_EQ(r.explodeFrame, 0);
      EXPECT_EQ(r.animFrame, 0);
      EXPECT_EQ(r.pathTimer, 0);
      EXPECT_EQ(r.hitCount, 0);
      EXPECT_EQ(r.phaseCounter, 0);
      EXPECT_EQ(r.explodeCycle, before.explodeCycle);
      EXPECT_EQ(r.noHit, before.noHit);
      EXPECT_EQ(r.angle, before.angle);
      EXPECT_EQ(r.fireCounterA, before.fireCounterA);
      EXPECT_EQ(r.fireCounterB, before.fireCounterB);
      EXPECT_EQ(r.spawnCounter, restarts ? 0 : before.spawnCounter);
      if (!f->lock.table) continue;
      auto reset = lockAfterStart.find(f->name);
      LockOnTarget expected = reset != lockAfterStart.end() ? reset->second : LockOnTarget{7, 8, 1, 0};
      EXPECT_EQ(f->lock.table[i].x, expected.x);
      EXPECT_EQ(f->lock.table[i].y, expected.y);
      EXPECT_EQ(f->lock.table[i].locked, expected.locked);
    }
  }
}

}  // namespace
}  // namespace enemytest
