// The SpiralStream kind on the first boss: counters in the boss's emitter
// counters running 10 to 359, one shot every 10 calls with the record of
// tick 360 never launched, the triple rings at their three speeds, the
// mirrored senses, and the additive 24-cell draw of every record.
#include <cmath>

#include "boss_bullet_support.h"
#include "support/angles.h"

namespace enemytest {
namespace {

struct NamedSpiral {
  const char* name;
  const SpiralStreamSet* row;
  void (*spawn)();
  int emitter;
};

const NamedSpiral kSpirals[] = {
    {"Sc2Val20241A", &Sc2Val20241ASet, Sc2Val20241A_Spawn, 0},
    {"Sc2Val20241B", &Sc2Val20241BSet, Sc2Val20241B_Spawn, 1},
    {"Sc2Val20241C", &Sc2Val20241CSet, Sc2Val20241C_Spawn, 2},
    {"Sc2Val20241E", &Sc2Val20241ESet, Sc2Val20241E_Spawn, 3},
    {"Sc2Val20241D", &Sc2Val20241DSet, Sc2Val20241D_Spawn, 4},
    {"Sc2Val20241F", &Sc2Val20241FSet, Sc2Val20241F_Spawn, 5},
    {"Sc2Val20241G", &Sc2Val20241GSet, Sc2Val20241G_Spawn, 6},
    {"Sc2Val20241H", &Sc2Val20241HSet, Sc2Val20241H_Spawn, 7},
    {"Sc2Val20241I", &Sc2Val20241ISet, Sc2Val20241I_Spawn, 8},
    {"Sc2Val20241J", &Sc2Val20241JSet, Sc2Val20241J_Spawn, 9},
    {"Sc2Val20241K", &Sc2Val20241KSet, Sc2Val20241K_Spawn, 10},
    {"Sc2Val20241L", &Sc2Val20241LSet, Sc2Val20241L_Spawn, 11},
};

class BossSpiral : public BossBulletTest {
 protected:
  void SetUp() override {
    BossBulletTest::SetUp();
    for (int& c : Sc2BossState.emitterCounters) c = 0;
  }
};

// Each set steps its own emitter counter and no other: 359 calls reach 359,
// the 360th puts it at 10, and the cycle from there is 350 calls.
TEST_F(BossSpiral, EachCounterWrapsFromThreeHundredSixtyToTen) {
  PlayerAlive = 0;
  struct Case {
    int calls, counter;
  } cases[] = {{1, 1}, {10, 10}, {359, 359}, {360, 10}, {361, 11}, {709, 359}, {710, 10}};
  for (const NamedSpiral& s : kSpirals) {
    SCOPED_TRACE(s.name);
    for (int& c : Sc2BossState.emitterCounters) c = 0;
    int done = 0;
    for (const Case& c : cases) {
      for (; done < c.calls; ++done) s.spawn();
      EXPECT_EQ(Sc2BossState.emitterCounters[s.emitter], c.counter) << "after " << c.calls << " calls";
    }
    for (int e = 0; e < BossMaxEmitters; ++e) {
      if (e != s.emitter) {
        EXPECT_EQ(Sc2BossState.emitterCounters[e], 0) << "emitter " << e;
      }
    }
  }
}

// A first cycle: shot k leaves on call 10(k + 1) (a triple spiral starts
// the three rings' records k, k + 36 and k + 72 together, at 110, 120 and
// 130 px/s), from the boss's corner plus the set's muzzle, on heading
// sense x 10k degrees; the record of tick 360 never leaves; after the wrap
// the record of tick 10 leaves again if it is free.
TEST_F(BossSpiral, OneShotOrTripleEveryTenCallsAndNeverTheThreeHundredSixtieth) {
  for (const NamedSpiral& s : kSpirals) {
    SCOPED_TRACE(s.name);
    const SpiralStreamSet& set = *s.row;
    std::vector<int> started = StartCalls(s.spawn, set.records, set.count, 359);
    for (int i = 0; i < set.count; ++i) {
      SCOPED_TRACE(::testing::Message() << "record " << i);
      int k = i % 36;
      EXPECT_EQ(started[i], k < 35 ? 10 * (k + 1) : -1);
      if (k == 35) continue;
      const AimedShotRecord& r = set.records[i];
      EXPECT_EQ(r.x, Sc2BossState.x + set.offsetX);
      EXPECT_EQ(r.y, Sc2BossState.y + 130);
      EXPECT_EQ(r.speed, 110 + 10 * (i / 36));
      EXPECT_NEAR(std::remainder(r.heading - set.turn * 10 * k * kDeg, 2 * kPi), 0, 1e-4f);
    }
    BulletRules_Free(set.records[0]);
    s.spawn();
    EXPECT_EQ(set.records[0].active, 1) << "tick 10 comes again on the wrap";
  }
}

// Shot 0 of C (sense -1) flies straight left and of E (+1) straight right,
// shot 9 of either straight down; shot k of A and B, from the same muzzle,
// are mirror images about it.
TEST_F(BossSpiral, TheSensesAreMirrorImages) {
  PlayerAlive = 0;
  struct Case {
    void (*launch)(int, int);
    void (*move)();
    AimedShotRecord* records;
    int record;
    float dx, dy;  // after 0.1 s
  } cases[] = {
      {Sc2Val20241C_Launch, Sc2Val20241C_Move, Sc2Val20241C, 0, -11, 0},
      {Sc2Val20241E_Launch, Sc2Val20241E_Move, Sc2Val20241E, 0, 11, 0},
      {Sc2Val20241C_Launch, Sc2Val20241C_Move, Sc2Val20241C, 9, 0, 11},
      {Sc2Val20241E_Launch, Sc2Val20241E_Move, Sc2Val20241E, 9, 0, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "record " << c.record << " dx " << c.dx);
    c.launch(c.record, c.record);
    float x = c.records[c.record].x, y = c.records[c.record].y;
    FrameDelta = 0.1f;
    c.move();
    FrameDelta = 0;
    EXPECT_NEAR(c.records[c.record].x - x, c.dx, 1e-3f);
    EXPECT_NEAR(c.records[c.record].y - y, c.dy, 1e-3f);
  }
  for (int k : {1, 7, 14, 22, 30}) {
    Sc2Val20241A_Launch(k, k);
    Sc2Val20241B_Launch(k, k);
  }
  FrameDelta = 0.4f;
  Sc2Val20241A_Move();
  Sc2Val20241B_Move();
  FrameDelta = 0;
  for (int k : {1, 7, 14, 22, 30}) {
    EXPECT_NEAR(Sc2Val20241A[k].x + Sc2Val20241B[k].x, 2 * (Sc2BossState.x + 210), 1e-3f) << k;
    EXPECT_NEAR(Sc2Val20241A[k].y, Sc2Val20241B[k].y, 1e-3f) << k;
  }
}

// Freed beyond x -20 or 800 [640], y -20 or 600 [480], and by the bomb; the
// ship box 10..30 by 20..30 leaves the shot flying.
TEST_F(BossSpiral, BoundsBombAndShipBox) {
  const float right = static_cast<float>(ScreenLayout.rightOffscreen);
  struct Case {
    float x, y;
    bool bomb, stays, dies;
  } cases[] = {
      {-20, 300, false, true, false}, {-20.1f, 300, false, false, false}, {right + 0.1f, 300, false, false, false},
      {300, -20.1f, false, false, false}, {PlayerX + 10, PlayerY + 20, false, true, true},
      {PlayerX + 30, PlayerY + 30, false, true, true}, {PlayerX + 20, PlayerY + 25, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y << " bomb " << c.bomb);
    PlayerAlive = 1;
    Sc2Val20241K[50] = {0, 0, c.x, c.y, 0, 0, 0, 0, 0, 0, 1};
    BombActive = c.bomb ? 1 : 0;
    Sc2Val20241K_Move();
    BombActive = 0;
    EXPECT_EQ(Sc2Val20241K[50].active, c.stays ? 1 : 0);
    EXPECT_EQ(PlayerAlive, c.dies ? 0 : 1);
    BulletRules_Free(Sc2Val20241K[50]);
  }
}

class BossSpiralDraw : public BulletDrawTest {
 protected:
  void SetUp() override {
    BulletDrawTest::SetUp();
    Sc2BossSets_Park();
  }
};

// Every record, free ones too, shows its cell of the 24-cell VAL20241 strip
// added to the screen and steps to the next, 23 back to 0.
TEST_F(BossSpiralDraw, EveryRecordShowsAndStepsItsCell) {
  for (int cell : {0, 9, 23}) {
    qzDraw::Clear();
    Sc2Val20241D[3] = {cell, 0, 300, 220, 0, 0, 0, 0, 0, 110, 1};
    Sc2Val20241D[4].animFrame = cell;
    Sc2Val20241D_Draw();
    int lit = 0;
    EXPECT_EQ(AddedCellMismatches(300, 220, SpriteAssets::VAL20241, 20 * cell, 20, 20, &lit), 0) << cell;
    EXPECT_GT(lit, 0);
    EXPECT_EQ(Sc2Val20241D[3].animFrame, (cell + 1) % 24);
    EXPECT_EQ(Sc2Val20241D[4].animFrame, (cell + 1) % 24) << "a free record steps as well";
  }
}

}  // namespace
}  // namespace enemytest
