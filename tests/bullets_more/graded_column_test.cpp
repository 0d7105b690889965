// The GradedColumn kind over its eleven sets: the 5-bullet groups at graded
// speeds launched from the owner slots, the column, drift and slant, the
// bounds, the ship box, the bomb clear, the refilling window and the draw.
#include "bullet_test_support.h"
#include "enemies/bullets/graded_column_sets.h"

namespace enemytest {
namespace {

struct NamedColumnSet {
  const char* name;
  const GradedColumnSet* row;
};

std::vector<NamedColumnSet> AllColumnSets() {
  return {
#define ZV_GRADED_COLUMN(set, ...) {#set, &set##Set},
#include "enemies/bullets/graded_column_list.h"
#undef ZV_GRADED_COLUMN
  };
}

class GradedColumn : public BulletKindTest {
 protected:
  void SetUp() override {
    BulletKindTest::SetUp();
    for (const auto& s : AllColumnSets()) GradedColumn_Park(*s.row);
  }
};

// Every set's row as the table gives it: owner, offset and the sideways
// speed of bullet j; a Fire over all-free records launches the 5 records of
// every slot from that slot, bullet j at 140 + 20j down; a Move then goes
// by the speeds times FrameDelta.
TEST_F(GradedColumn, FireLaunchesFiveGradedBulletsPerSlotAndMoveFollowsTheirSpeeds) {
  struct Case {
    const GradedColumnSet* set;
    const EnemyRecord* owner;
    int slots;
    float ox, oy, drift;
    int slant;  // sideways speed = slant x falling speed when not 0
  } cases[] = {
      {&Szak10Val15lSet, Szak10, 3, 27, 66, 0, 0},       {&Szak9Val15lSet, Szak9, 3, 32, 54, 0, 0},
      {&Szak12Val15lASet, Szak12, 3, 32, 70, 0, 0},      {&Szak12Val15lBSet, Szak12, 3, 32, 67, -8, 0},
      {&Szak12Val15lCSet, Szak12, 3, 32, 67, 8, 0},      {&Szak12Val15lDSet, Szak12, 3, 32, 63, -17, 0},
      {&Szak12Val15lESet, Szak12, 3, 32, 63, 17, 0},     {&Szak21AVal151lSet, Szak21A, 3, 50, 50, 0, 1},
      {&Szak21BVal151lSet, Szak21B, 2, 50, 50, 0, 1},    {&Szak22AVal151lSet, Szak22A, 3, 10, 50, 0, -1},
      {&Szak22BVal151lSet, Szak22B, 2, 10, 50, 0, -1},
  };
  ASSERT_EQ(std::size(cases), AllColumnSets().size());
  PlayerAlive = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "offset " << c.ox << ", " << c.oy << " drift " << c.drift);
    ASSERT_EQ(c.set->owner.slots, c.owner);
    ASSERT_EQ(c.set->slots, c.slots);
    EnemyRecord* owner = const_cast<EnemyRecord*>(c.owner);
    for (int i = 0; i < c.slots; ++i) {
      owner[i].x = 200.5f + 40 * i;
      owner[i].y = 100.25f + 30 * i;
    }
    c.set->records[5 * c.slots - 1] = ShotRecord{0, 0, 11, 22, 1, 2, 0, 1};  // flying: left alone
    GradedColumn_Fire(*c.set);
    for (int i = 0; i < c.slots; ++i)
      for (int j = 0; j < 5; ++j) {
        const ShotRecord& r = c.set->records[5 * i + j];
        if (5 * i + j == 5 * c.slots - 1) {
          EXPECT_EQ(r.x, 11);
          continue;
        }
        float fall = 140.0f + 20.0f * j;
        EXPECT_EQ(r.active, 1);
        EXPECT_EQ(r.x, owner[i].x + c.ox);
        EXPECT_EQ(r.y, owner[i].y + c.oy);
        EXPECT_EQ(r.vy, fall);
        EXPECT_EQ(r.vx, c.slant != 0 ? c.slant * fall : c.drift);
      }
    ShotRecord before = c.set->records[3];
    FrameDelta = 0.25f;
    GradedColumn_Move(*c.set);
    FrameDelta = 0;
    EXPECT_FLOAT_EQ(c.set->records[3].y, before.y + 200 * 0.25f);
    EXPECT_FLOAT_EQ(c.set->records[3].x, before.x + (c.slant != 0 ? c.slant * 200 : c.drift) * 0.25f);
  }
}

// The top bound depends on the picture (16 for the VAL15L sets although the
// picture is 30 tall, 30 for VAL151L); y = 600 is inside; no bound on x.
TEST_F(GradedColumn, RecordsLeavingTheFieldAreFreedAndParked) {
  struct Case {
    const GradedColumnSet* set;
    float x, y;
    bool stays;
  } cases[] = {
      {&Szak10Val15lSet, 300, -16, true},    {&Szak10Val15lSet, 300, -16.5f, false},
      {&Szak10Val15lSet, 300, -20, false},   {&Szak21AVal151lSet, 300, -20, true},
      {&Szak21AVal151lSet, 300, -30, true},  {&Szak21AVal151lSet, 300, -30.5f, false},
      {&Szak22BVal151lSet, 300, 600, true},  {&Szak22BVal151lSet, 300, 600.5f, false},
      {&Szak12Val15lESet, -900, 300, true},  {&Szak21BVal151lSet, 2000, 300, true},
  };
  PlayerAlive = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "x " << c.x << ", y " << c.y);
    c.set->records[2] = ShotRecord{0, 0, c.x, c.y, 0, 0, 0, 1};
    GradedColumn_Move(*c.set);
    const ShotRecord& r = c.set->records[2];
    EXPECT_EQ(r.active, c.stays ? 1 : 0);
    if (!c.stays) {
      EXPECT_EQ(r.x, -500);
      EXPECT_EQ(r.y, 2550);
    }
  }
}

// The VAL15L sets' box starts 14 right of the ship's left edge, the VAL151L
// sets' at the edge itself; dy runs 10 to 30; all limits count as inside. A
// hitting bullet flies on.
TEST_F(GradedColumn, TheShipDiesExactlyInsideTheSetsBox) {
  struct Case {
    const GradedColumnSet* set;
    float dx, dy;
    bool dies;
  } cases[] = {
      {&Szak9Val15lSet, 14, 10, true},     {&Szak9Val15lSet, 30, 30, true},    {&Szak9Val15lSet, 13, 20, false},
      {&Szak9Val15lSet, 31, 20, false},    {&Szak9Val15lSet, 20, 9, false},    {&Szak9Val15lSet, 20, 31, false},
      {&Szak9Val15lSet, 0, 20, false},     {&Szak22AVal151lSet, 0, 10, true},  {&Szak22AVal151lSet, 30, 30, true},
      {&Szak22AVal151lSet, -1, 20, false}, {&Szak22AVal151lSet, 31, 20, false}, {&Szak22AVal151lSet, 5, 9, false},
      {&Szak22AVal151lSet, 5, 31, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "dx " << c.dx << ", dy " << c.dy);
    PlayerAlive = 1;
    c.set->records[4] = ShotRecord{0, 0, PlayerX + c.dx, PlayerY + c.dy, 0, 0, 0, 1};
    GradedColumn_Move(*c.set);
    EXPECT_EQ(PlayerAlive, c.dies ? 0 : 1);
    EXPECT_EQ(c.set->records[4].active, 1);
    c.set->records[4] = ShotRecord{0, 0, -500, 2550, 0, 0, 0, 0};
  }
}

// A window open over a live owner: never more than 5 bullets of the slot in
// flight, bullet j relaunched from the owner at the first Fire after it has
// left, so the faster bullets are relaunched more often; the bomb frees
// every record on each Move even inside the window.
TEST_F(GradedColumn, AnOpenWindowRefillsEachBulletOnceItHasLeft) {
  Szak10[0] = EnemyRecord{};
  Szak10[0].active = 1;
  Szak10[0].x = 300;
  Szak10[0].y = 50;
  PlayerAlive = 0;
  FrameDelta = 1.0f / 60;
  int launches[5] = {};
  for (int frame = 0; frame < 600; ++frame) {
    ShotRecord before[5];
    std::copy(Szak10Val15l, Szak10Val15l + 5, before);
    Szak10Val15l_Fire();
    for (int j = 0; j < 5; ++j) {
      launches[j] += before[j].active == 0 && Szak10Val15l[j].active == 1;
      if (before[j].active == 1) {
        EXPECT_EQ(Szak10Val15l[j].y, before[j].y) << "relaunched while flying";
      }
    }
    Szak10Val15l_Move();
    // Slots 1 and 2 are parked: their groups start below the field and go.
    for (int i = 5; i < 15; ++i) ASSERT_EQ(Szak10Val15l[i].active, 0);
  }
  // 484 pixels to fall from y 116 past 600: 3.46 s at 140, 2.2 s at 220.
  EXPECT_EQ(launches[0], 3);
  EXPECT_EQ(launches[4], 5);
  for (int j = 1; j < 5; ++j) EXPECT_GE(launches[j], launches[j - 1]);

  BombActive = 1;
  for (int frame = 0; frame < 3; ++frame) {
    Szak10Val15l_Fire();
    Szak10Val15l_Move();
    for (const ShotRecord& r : Szak10Val15l) EXPECT_EQ(r.active, 0);
  }
}

// The reset parks every record and clears its speeds without drawing a
// random number.
TEST_F(GradedColumn, ParkFreesEveryRecordWithoutARandomDraw) {
  for (ShotRecord& r : Szak21BVal151l) r = ShotRecord{3, 4, 5, 6, 7, 8, 9, 1};
  qzRandom::Seed(77);
  int expected = qzRandom::Next();
  qzRandom::Seed(77);
  Szak21BVal151l_Park();
  EXPECT_EQ(qzRandom::Next(), expected);
  for (const ShotRecord& r : Szak21BVal151l) {
    EXPECT_EQ(r.active, 0);
    EXPECT_EQ(r.x, -500);
    EXPECT_EQ(r.y, 2550);
    EXPECT_EQ(r.vx, 0);
    EXPECT_EQ(r.vy, 0);
  }
}

class GradedColumnDraw : public BulletDrawTest {
 protected:
  void SetUp() override {
    BulletDrawTest::SetUp();
    for (const auto& s : AllColumnSets()) GradedColumn_Park(*s.row);
  }
};

// A flying record shows its set's cell at its truncated position; the
// Szak22A sets use the right half of VAL151L; free records draw nothing.
TEST_F(GradedColumnDraw, FlyingRecordsShowTheSetsCell) {
  struct Case {
    const GradedColumnSet* set;
    int object, left, width;
  } cases[] = {
      {&Szak12Val15lDSet, SpriteAssets::VAL15L, 0, 15},
      {&Szak21AVal151lSet, SpriteAssets::VAL151L, 0, 30},
      {&Szak22AVal151lSet, SpriteAssets::VAL151L, 30, 30},
  };
  for (const Case& c : cases) {
    qzDraw::Clear();
    c.set->records[1] = ShotRecord{0, 0, 300.9f, 200.7f, 0, 0, 0, 1};
    c.set->records[2] = ShotRecord{0, 0, 400, 200, 0, 0, 0, 0};
    GradedColumn_Draw(*c.set);
    int lit = 0;
    EXPECT_EQ(AddedCellMismatches(300, 200, c.object, c.left, c.width, 30, &lit), 0);
    EXPECT_GT(lit, 0);
    EXPECT_FALSE(AnyLit(400, 200, 30, 30)) << "a free record draws nothing";
    c.set->records[1].active = 0;
  }
}

}  // namespace
}  // namespace enemytest
