// The SplitDrop kind over the first boss's three sets: every free record
// starts at the muzzle, one drift pass per record so a shot drifts at N
// times its rate, each record moved after its own pass, the bottom bound,
// the bomb, the ship box with the shot falling on, and the still picture.
#include "boss_bullet_support.h"

namespace enemytest {
namespace {

struct NamedSplit {
  const char* name;
  const SplitDropSet* row;
  void (*spawn)();
  void (*move)();
  float sideways[SplitDropMaxRecords];  // px/s of each record, N passes
};

const NamedSplit kSplits[] = {
    {"Sc2Val12A", &Sc2Val12ASet, Sc2Val12A_Spawn, Sc2Val12A_Move, {-60, 60}},
    {"Sc2Val12B", &Sc2Val12BSet, Sc2Val12B_Spawn, Sc2Val12B_Move, {-69, 0, 69}},
    {"Sc2Val12C", &Sc2Val12CSet, Sc2Val12C_Spawn, Sc2Val12C_Move, {-28, 28, -80, 80}},
};

using SplitDrop = BossBulletTest;

// All records leave the muzzle together and spread by their sideways speed
// while falling at the set's speed.
TEST_F(SplitDrop, TheGroupOpensAtNTimesItsDriftRates) {
  PlayerAlive = 0;
  for (const NamedSplit& s : kSplits) {
    SCOPED_TRACE(s.name);
    s.spawn();
    FrameDelta = 0.1f;
    s.move();
    FrameDelta = 0;
    for (int i = 0; i < s.row->count; ++i) {
      const ShotRecord& r = s.row->records[i];
      ASSERT_EQ(r.active, 1) << "record " << i;
      EXPECT_NEAR(r.x, Sc2BossState.x + 212 + s.sideways[i] * 0.1f, 1e-3f) << "record " << i;
      EXPECT_FLOAT_EQ(r.y, Sc2BossState.y + 200 + s.row->fallSpeed * 0.1f) << "record " << i;
    }
  }
}

// A second Spawn leaves flying shots alone and restarts only free ones.
TEST_F(SplitDrop, SpawnRestartsOnlyFreeRecords) {
  Sc2Val12B_Spawn();
  Sc2Val12B[0].y = 300;
  BulletRules_Free(Sc2Val12B[1]);
  Sc2BossState.x = 0;
  Sc2Val12B_Spawn();
  EXPECT_EQ(Sc2Val12B[0].y, 300);
  EXPECT_EQ(Sc2Val12B[1].active, 1);
  EXPECT_EQ(Sc2Val12B[1].x, 212);
}

// Record i meets the ship after i + 1 of the frame's drift passes: record 0
// of the 4-shot set is tested after one step of -7, record 3 after all four
// steps of +20.
TEST_F(SplitDrop, EachRecordIsTestedAfterItsOwnPass) {
  struct Case {
    int record;
    float startDx;  // from the ship's corner; dy is 24 after the fall
    bool dies;
  } cases[] = {
      {0, 14 + 7, true},      // 21 - 7 = 14, in the box
      {0, 14 + 7 * 4, false}, // would be in after four steps, but is tested after one
      {3, 30 - 80, true},     // -50 + 4 x 20 = 30
      {3, 30 - 20, false},    // 10 + 80 = 90
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "record " << c.record << " at " << c.startDx);
    Sc2Val12C_Park();
    PlayerAlive = 1;
    Sc2Val12C[c.record] = {0, 0, PlayerX + c.startDx, PlayerY + 24 - 260, 0, 0, 0, 1};
    FrameDelta = 1;
    Sc2Val12C_Move();
    FrameDelta = 0;
    EXPECT_EQ(PlayerAlive, c.dies ? 0 : 1);
    EXPECT_EQ(Sc2Val12C[c.record].active, 1) << "a hit leaves the shot falling";
  }
}

// y 600 stays, beyond is freed; the bomb frees every flying shot before its
// ship test; the box's edges 14..30 by 24..30 count.
TEST_F(SplitDrop, BoundBombAndShipBox) {
  struct Case {
    float dx, dy;
    bool bomb, stays, dies;
  } cases[] = {
      {14, 24, false, true, true},      {30, 30, false, true, true},     {13.9f, 25, false, true, false},
      {20, 30.1f, false, true, false},  {20, 24, true, false, false},    {-300, 200, false, true, false},
      {-300, 200.01f, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "dx " << c.dx << " dy " << c.dy << " bomb " << c.bomb);
    Sc2Val12B_Park();
    PlayerAlive = 1;
    BombActive = c.bomb ? 1 : 0;
    Sc2Val12B[1] = {0, 0, PlayerX + c.dx, PlayerY + c.dy, 0, 0, 0, 1};
    Sc2Val12B_Move();
    BombActive = 0;
    EXPECT_EQ(Sc2Val12B[1].active, c.stays ? 1 : 0);
    EXPECT_EQ(PlayerAlive, c.dies ? 0 : 1);
  }
}

class SplitDropDraw : public BulletDrawTest {
 protected:
  void SetUp() override {
    BulletDrawTest::SetUp();
    Sc2BossSets_Park();
  }
};

// The still VAL12 cell, copied with its colour key, whatever the record's
// animation cell; the cell does not step.
TEST_F(SplitDropDraw, TheStillCellIsCopied) {
  Sc2Val12A[1] = {5, 0, 260.6f, 150.2f, 0, 0, 0, 1};
  Sc2Val12A_Draw();
  int lit = 0;
  EXPECT_EQ(AddedCellMismatches(260, 150, SpriteAssets::VAL12, 0, 16, 16, &lit), 0);
  EXPECT_GT(lit, 0);
  EXPECT_EQ(Sc2Val12A[1].animFrame, 5);
}

}  // namespace
}  // namespace enemytest
