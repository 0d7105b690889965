// The DropPair kind on the first boss: the 405 sets' schedule across their
// two windows (pairs 8 and 9 never come), the VALL20 sets' ten pairs in two
// bursts, the pairs' columns about the boss's centre line, the fall into vy
// and the drifting pairs.
#include "boss_bullet_support.h"

namespace enemytest {
namespace {

struct NamedBossDrop {
  const char* name;
  const DropPairSet<ShotRecord>* row;
  void (*spawn)();
  void (*move)();
};

const NamedBossDrop kDrops[] = {
    {"Sc2Val405A", &Sc2Val405ASet, Sc2Val405A_Spawn, Sc2Val405A_Move},
    {"Sc2Val405B", &Sc2Val405BSet, Sc2Val405B_Spawn, Sc2Val405B_Move},
    {"Sc2Vall20E", &Sc2Vall20ESet, Sc2Vall20E_Spawn, Sc2Vall20E_Move},
    {"Sc2Vall20F", &Sc2Vall20FSet, Sc2Vall20F_Spawn, Sc2Vall20F_Move},
};

using BossDropPair = BossBulletTest;

// The 405 sets over their windows 500..600 and 800..900 (101 calls each):
// pairs 0 to 5 in the first; in the second the counters run on from 102,
// wrap at 150 and go on to 52. The VALL20 sets in their one window of
// 201 calls: every pair, at 10..50 and 80..120.
TEST_F(BossDropPair, PairsLeaveAtTheirTicksAndThe405SetsNeverStartTheirLastTwo) {
  PlayerAlive = 0;
  struct Case {
    const NamedBossDrop* set;
    int calls;
    int firstWindowCall[10];  // -1: not in that window
  } cases[] = {
      {&kDrops[0], 101, {10, 20, 30, 70, 80, 90, -1, -1, -1, -1}},
      {&kDrops[1], 101, {10, 20, 30, 70, 80, 90, -1, -1, -1, -1}},
      {&kDrops[2], 201, {10, 20, 30, 40, 50, 80, 90, 100, 110, 120}},
      {&kDrops[3], 201, {10, 20, 30, 40, 50, 80, 90, 100, 110, 120}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set->name);
    const DropPairSet<ShotRecord>& set = *c.set->row;
    std::vector<int> started = StartCalls(c.set->spawn, set.records, DropPairRecords, c.calls);
    for (int i = 0; i < DropPairRecords; ++i) {
      EXPECT_EQ(started[i], c.firstWindowCall[i / 2]) << "record " << i;
      if (started[i] < 0) continue;
      EXPECT_EQ(set.records[i].x, Sc2BossState.x + (i % 2 == 0 ? set.leftX : set.rightX));
      EXPECT_EQ(set.records[i].y, Sc2BossState.y + set.launchY);
    }
  }
  // With every drop landed, the second window starts pairs 6 and 7, wraps
  // at 150 and starts pairs 0, 1 and 2 again.
  for (ShotRecord& r : Sc2Val405A) BulletRules_Free(r);
  std::vector<int> second = StartCalls(Sc2Val405A_Spawn, Sc2Val405A, DropPairRecords, 101);
  const int secondWindowCall[10] = {59, 69, 79, -1, -1, -1, 29, 39, -1, -1};
  for (int i = 0; i < DropPairRecords; ++i) EXPECT_EQ(second[i], secondWindowCall[i / 2]) << "record " << i;
  EXPECT_EQ(Sc2Val405A[0].launchCounter, 52);
}

// Every pair's drops start symmetric about the centre line (boss x + 220,
// less half the cell).
TEST_F(BossDropPair, PairsAreSymmetricAboutTheCentreLine) {
  for (const NamedBossDrop& s : kDrops) {
    float cell = static_cast<float>(s.row->cellSize);
    EXPECT_EQ(s.row->leftX + s.row->rightX + cell, 2 * 220) << s.name;
  }
}

// One move of 0.1 s: vy takes the fall speed, y drops by it; the 405B pairs
// open by 12 pixels each way, free records included.
TEST_F(BossDropPair, TheFallGoesThroughVyAndTheDriftingPairsOpen) {
  PlayerAlive = 0;
  for (const NamedBossDrop& s : kDrops) {
    SCOPED_TRACE(s.name);
    ShotRecord* r = s.row->records;
    r[0] = {0, 0, 300, 100, 0, 0, 0, 1};
    r[1] = {0, 0, 400, 100, 0, 0, 0, 0};
    FrameDelta = 0.1f;
    s.move();
    FrameDelta = 0;
    EXPECT_EQ(r[0].vy, s.row->fallSpeed);
    EXPECT_FLOAT_EQ(r[0].y, 100 + s.row->fallSpeed * 0.1f);
    float d = s.row == &Sc2Val405BSet ? 12 : 0;
    EXPECT_FLOAT_EQ(r[0].x, 300 - d);
    EXPECT_FLOAT_EQ(r[1].x, 400 + d);
    EXPECT_EQ(r[1].y, 100);
    BulletRules_Free(r[0]);
  }
}

}  // namespace
}  // namespace enemytest
