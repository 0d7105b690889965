// The DropPair kind over the four sets of the large single enemies: the
// pair schedule, the start of one drop that moves its partner's column, the
// fall and drift, the bottom bound, the ship box, the bomb clear, the draw
// of both cells and the reset.
#include "bullet_test_support.h"
#include "enemies/bullets/drop_pair_sets.h"

namespace enemytest {
namespace {

struct NamedDropSet {
  const DropPairSet<AimedShotRecord>* row;
  void (*fire)();
  void (*move)();
};

std::vector<NamedDropSet> AllDropSets() {
  return {
#define ZV_DROP_PAIR(set, ...) {&set##Set, set##_Fire, set##_Move},
#include "enemies/bullets/drop_pair_list.h"
#undef ZV_DROP_PAIR
  };
}

class DropPair : public BulletKindTest {
 protected:
  void SetUp() override {
    BulletKindTest::SetUp();
    for (const auto& s : AllDropSets()) DropPair_ParkAimed(*s.row);
  }
};

// With the counters at 0, every set starts pairs 0 to 7 at calls 10, 20,
// 30, 70, 80, 90, 130 and 140, both drops in the same call, at the owner's
// corner plus the set's columns and row; the ticks 150 and 160 never come,
// and the next cycle repeats the schedule.
TEST_F(DropPair, TheScheduleStartsEightPairsPerCycleAtTheSetsColumns) {
  struct Case {
    const DropPairSet<AimedShotRecord>* set;
    void (*fire)();
    EnemyRecord* owner;
    float left, right;
  } cases[] = {
      {&Szak51Val405ASet, Szak51Val405A_Fire, Szak51, 60, 140},
      {&Szak51Val405BSet, Szak51Val405B_Fire, Szak51, 60, 140},
      {&Szak52CVal405ASet, Szak52CVal405A_Fire, Szak52C, 40, 120},
      {&Szak52CVal405BSet, Szak52CVal405B_Fire, Szak52C, 40, 120},
  };
  ASSERT_EQ(std::size(cases), AllDropSets().size());
  const int expectedCall[10] = {10, 20, 30, 70, 80, 90, 130, 140, -1, -1};
  for (const Case& c : cases) {
    c.owner[0].x = 250.5f;
    c.owner[0].y = 40.25f;
    for (int cycle = 0; cycle < 2; ++cycle) {
      SCOPED_TRACE(::testing::Message() << "columns " << c.left << ", " << c.right << " cycle " << cycle);
      int startedAt[20];
      std::fill(std::begin(startedAt), std::end(startedAt), -1);
      for (int call = 1; call <= 150; ++call) {
        c.fire();
        for (int i = 0; i < 20; ++i)
          if (startedAt[i] < 0 && c.set->records[i].active == 1) startedAt[i] = call;
      }
      for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(startedAt[i], expectedCall[i / 2]) << "record " << i;
        if (i >= 16) continue;
        const AimedShotRecord& r = c.set->records[i];
        EXPECT_EQ(r.x, 250.5f + (i % 2 == 0 ? c.left : c.right));
        EXPECT_EQ(r.y, 40.25f + 130);
      }
      for (int i = 0; i < 20; ++i) EXPECT_EQ(c.set->records[i].launchCounter, 0);
      for (int i = 0; i < 20; ++i) BulletRules_Free(c.set->records[i]);
    }
  }
}

// A pair still falling at its tick is skipped; when only the right drop is
// free it starts and the falling left drop jumps back to the launch column,
// keeping its height.
TEST_F(DropPair, StartingOneDropPutsItsPartnerBackInTheLaunchColumn) {
  Szak51[0].x = 200;
  Szak51[0].y = 100;
  AimedShotRecord* r = Szak51Val405A;
  r[0].active = 1;
  r[0].x = 123;
  r[0].y = 450;
  r[2].active = r[3].active = 1;
  r[2].x = r[3].x = 77;
  r[2].y = r[3].y = 333;
  for (int call = 0; call < 20; ++call) Szak51Val405A_Fire();
  EXPECT_EQ(r[1].active, 1);
  EXPECT_EQ(r[1].x, 340);
  EXPECT_EQ(r[1].y, 230);
  EXPECT_EQ(r[0].x, 260) << "the falling left drop is moved back to its column";
  EXPECT_EQ(r[0].y, 450);
  EXPECT_EQ(r[2].x, 77) << "a pair still falling at its tick is skipped";
  EXPECT_EQ(r[3].y, 333);

  Szak51Val405A_FirePair(2, 2);
  EXPECT_EQ(r[2].x, 77);
}

// The fall writes the set's speed into dy and moves y by it; the drifting
// sets open every pair, free records included, by 120 px/s each; y = 600
// stays, beyond is freed and parked; free records are not bound-tested.
TEST_F(DropPair, MoveFallsDriftsAndFreesBelowTheField) {
  PlayerAlive = 0;
  for (const auto& s : AllDropSets()) {
    AimedShotRecord* r = s.row->records;
    for (int i = 0; i < 20; ++i) r[i] = AimedShotRecord{};
    r[4] = {0, 0, 300, 100, 0, 0, 0, 0, 0, 0, 1};
    r[5] = {0, 0, 380, 100, 0, 0, 0, 0, 0, 0, 1};
    r[6] = {0, 0, 300, 600 - s.row->fallSpeed * 0.1f, 0, 0, 0, 0, 0, 0, 1};
    r[7] = {0, 0, 380, 600.5f - s.row->fallSpeed * 0.1f, 0, 0, 0, 0, 0, 0, 1};
    r[8] = {0, 0, 300, 700, 0, 0, 0, 0, 0, 0, 0};
    FrameDelta = 0.1f;
    s.move();
    FrameDelta = 0;
    float d = s.row->drift * 0.1f;
    EXPECT_FLOAT_EQ(r[4].dy, s.row->fallSpeed);
    EXPECT_FLOAT_EQ(r[4].y, 100 + s.row->fallSpeed * 0.1f);
    EXPECT_FLOAT_EQ(r[4].x, 300 - d);
    EXPECT_FLOAT_EQ(r[5].x, 380 + d);
    EXPECT_EQ(r[6].active, 1);
    EXPECT_EQ(r[7].active, 0);
    EXPECT_EQ(r[7].x, -500);
    EXPECT_EQ(r[7].y, 2550);
    EXPECT_EQ(r[8].y, 700) << "a free record does not fall and is not parked";
    EXPECT_FLOAT_EQ(r[8].x, 300 - d) << "but drifts";
  }
}

// A drop 0 to 20 right of and below the ship's corner kills it and falls
// on; a free record there never does; the bomb frees first.
TEST_F(DropPair, TheShipBoxTheFreeRecordsAndTheBomb) {
  struct Case {
    float dx, dy;
    int active;
    bool bomb, dies;
  } cases[] = {
      {0, 0, 1, false, true},    {20, 20, 1, false, true},  {-1, 10, 1, false, false},
      {21, 10, 1, false, false}, {10, -1, 1, false, false}, {10, 21, 1, false, false},
      {10, 10, 0, false, false}, {10, 10, 1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "dx " << c.dx << ", dy " << c.dy << " active " << c.active);
    PlayerAlive = 1;
    BombActive = c.bomb ? 1 : 0;
    Szak52CVal405A[3] = AimedShotRecord{0, 0, PlayerX + c.dx, PlayerY + c.dy, 0, 0, 0, 0, 0, 0, c.active};
    Szak52CVal405A_Move();
    EXPECT_EQ(PlayerAlive, c.dies ? 0 : 1);
    EXPECT_EQ(Szak52CVal405A[3].active, c.bomb ? 0 : c.active);
  }
}

// The reset parks every record with its counter at 0 and its aim at rest,
// drawing no random number.
TEST_F(DropPair, ParkLeavesEveryRecordAtRest) {
  for (AimedShotRecord& r : Szak52CVal405B) r = AimedShotRecord{3, 44, 5, 6, 7, 8, 9, 10, 11, 12, 1};
  qzRandom::Seed(31);
  int expected = qzRandom::Next();
  qzRandom::Seed(31);
  Szak52CVal405B_Park();
  EXPECT_EQ(qzRandom::Next(), expected);
  for (const AimedShotRecord& r : Szak52CVal405B) {
    EXPECT_EQ(r.active, 0);
    EXPECT_EQ(r.launchCounter, 0);
    EXPECT_EQ(r.x, -500);
    EXPECT_EQ(r.y, 2550);
    EXPECT_EQ(r.dy, 0);
  }
}

class DropPairDraw : public BulletDrawTest {
 protected:
  void SetUp() override {
    BulletDrawTest::SetUp();
    for (const auto& s : AllDropSets()) DropPair_ParkAimed(*s.row);
  }
};

// The drifting set draws its left drops from cell 80 and its right drops
// from cell 160 of VAL405, the plain set both from cell 120; free records
// are drawn too, at their parking place where nothing shows.
TEST_F(DropPairDraw, LeftAndRightDropsShowTheirCells) {
  struct Case {
    const DropPairSet<AimedShotRecord>* set;
    void (*draw)();
    int leftCell, rightCell;
  } cases[] = {
      {&Szak51Val405BSet, Szak51Val405B_Draw, 80, 160},
      {&Szak52CVal405ASet, Szak52CVal405A_Draw, 120, 120},
  };
  for (const Case& c : cases) {
    qzDraw::Clear();
    c.set->records[6].x = 250.7f;
    c.set->records[6].y = 100.9f;
    c.set->records[7].x = 400;
    c.set->records[7].y = 300;
    c.draw();
    int lit = 0;
    EXPECT_EQ(AddedCellMismatches(250, 100, SpriteAssets::VAL405, c.leftCell, 40, 40, &lit), 0);
    EXPECT_EQ(AddedCellMismatches(400, 300, SpriteAssets::VAL405, c.rightCell, 40, 40, &lit), 0);
    EXPECT_GT(lit, 0);
    EXPECT_FALSE(AnyLit(ScreenLayout.fieldLeft, 0, 440, 100));
    DropPair_ParkAimed(*c.set);
  }
}

}  // namespace
}  // namespace enemytest
