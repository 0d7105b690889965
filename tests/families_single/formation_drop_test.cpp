// The FormationDrop kind over its seven sets: the whole block placed around
// the owner on every start, the fall with drifts that add up per falling
// shot, the bottom bound, the bomb, the ship box, and the draw of every
// record with its animation cell.
#include "single_test_support.h"

namespace singletest {
namespace {

class FormationDrop : public WorldTest {};

struct BlockCase {
  const FormationDropSet* set;
  EnemyRecord* owner;
  int n;
  float offsets[6][2];
  float fall;
  float drift[6];
};
const BlockCase kBlocks[] = {
    {&Szak53LVal20241Set, Szak53L, 4, {{120, 90}, {120, 120}, {60, 120}, {60, 90}}, 140, {0, 0, 0, 0}},
    {&Szak53RVal20241Set, Szak53R, 4, {{120, 90}, {120, 120}, {60, 120}, {60, 90}}, 140, {0, 0, 0, 0}},
    {&Szak50LVal20241Set, Szak50L, 4, {{120, 90}, {120, 120}, {60, 120}, {60, 90}}, 150, {20, 0, 0, -20}},
    {&Szak50RVal20241Set, Szak50R, 4, {{120, 90}, {120, 120}, {60, 120}, {60, 90}}, 140, {20, 0, 0, -20}},
    {&Szak54LVal20241Set, Szak54L, 6, {{120, 60}, {120, 105}, {120, 120}, {60, 120}, {60, 105}, {60, 60}}, 150,
     {28, 14, 0, 0, -14, -28}},
    {&Szak54RVal20241Set, Szak54R, 6, {{120, 60}, {120, 105}, {120, 120}, {60, 120}, {60, 105}, {60, 60}}, 150,
     {28, 14, 0, 0, -14, -28}},
    {&Szak60Val201Set, Szak60, 6, {{240, 60}, {240, 105}, {240, 120}, {40, 120}, {40, 105}, {40, 60}}, 180,
     {-28, -14, 0, 0, 14, 28}},
};

// The first Fire starts and places every record; Move then falls each at
// the set's speed and drifts each drifting record once per falling shot.
TEST_F(FormationDrop, TheWholeBlockStartsAroundTheOwnerAndOpensAsItFalls) {
  for (const BlockCase& c : kBlocks) {
    SCOPED_TRACE(::testing::Message() << "block of " << c.n << " falling at " << c.fall);
    ResetWorld();
    EXPECT_EQ(c.set->owner.slots, &c.owner[0]);
    EXPECT_EQ(c.set->block->count, c.n);
    c.owner[0].x = 250.5f;
    c.owner[0].y = 100.25f;
    c.set->records[0].y = 777;  // an unplaced start point would show here
    FormationDrop_Fire(*c.set);
    for (int j = 0; j < c.n; ++j) {
      EXPECT_EQ(c.set->records[j].active, 1);
      EXPECT_EQ(c.set->records[j].x, 250.5f + c.offsets[j][0]);
      EXPECT_EQ(c.set->records[j].y, 100.25f + c.offsets[j][1]);
    }
    FrameDelta = 0.25f;
    FormationDrop_Move(*c.set);
    for (int j = 0; j < c.n; ++j) {
      EXPECT_EQ(c.set->records[j].vy, c.fall);
      EXPECT_FLOAT_EQ(c.set->records[j].y, 100.25f + c.offsets[j][1] + c.fall * 0.25f);
      EXPECT_FLOAT_EQ(c.set->records[j].x, 250.5f + c.offsets[j][0] + c.n * c.drift[j] * 0.25f);
    }
  }
}

// With all four shots of Szak50LVal20241 falling, record 0 drifts right and
// record 3 left at 80 pixels per second; once the lower row has left the
// field, at 40.
TEST_F(FormationDrop, TheDriftSlowsAsRowsLeaveTheField) {
  Szak50L[0].x = 200;
  Szak50L[0].y = BottomY(600) - 119.9f;
  Szak50LVal20241_Fire();
  FrameDelta = 0.001f;
  Szak50LVal20241_Move();
  EXPECT_EQ(ActiveCount(Szak50LVal20241, 4), 2) << "the row at +120 has passed the bottom";
  EXPECT_EQ(Szak50LVal20241[1].x, BulletParkX);
  EXPECT_EQ(Szak50LVal20241[2].y, BulletParkY);
  float x0 = Szak50LVal20241[0].x, x3 = Szak50LVal20241[3].x;
  FrameDelta = 0.01f;
  Szak50LVal20241_Move();
  EXPECT_NEAR(Szak50LVal20241[0].x - x0, 40 * 0.01f, 1e-3f);
  EXPECT_NEAR(Szak50LVal20241[3].x - x3, -40 * 0.01f, 1e-3f);
}

// A start of one free record puts the falling shots back around the owner;
// a call that finds no free record changes nothing.
TEST_F(FormationDrop, AFreedRecordRestartsTheWholeBlock) {
  Szak54L[0].x = 300;
  Szak54L[0].y = 50;
  Szak54LVal20241_Fire();
  FrameDelta = 0.5f;
  Szak54LVal20241_Move();
  ShotRecord fallen = Szak54LVal20241[0];
  Szak54LVal20241_Fire();
  EXPECT_EQ(Szak54LVal20241[0].y, fallen.y) << "no record was free";
  BulletRules_Free(Szak54LVal20241[4]);
  Szak54L[0].x = 310;
  Szak54LVal20241_Fire();
  EXPECT_EQ(ActiveCount(Szak54LVal20241, 6), 6);
  EXPECT_EQ(Szak54LVal20241[0].x, 430);
  EXPECT_EQ(Szak54LVal20241[0].y, 110);
  EXPECT_EQ(Szak54LVal20241[4].x, 370);
  EXPECT_EQ(Szak54LVal20241[4].y, 155);
}

// y = 600 is still inside; a parked owner's block is freed by the next move;
// the bomb frees every flying record before its ship test.
TEST_F(FormationDrop, BoundsAndTheBomb) {
  Szak53R[0].x = 100;
  Szak53R[0].y = BottomY(600) - 120;
  Szak53RVal20241_Fire();
  Szak53RVal20241_Move();
  EXPECT_EQ(ActiveCount(Szak53RVal20241, 4), 4) << "rows at 570 and 600 are inside";
  Szak53RVal20241[1].y = BottomY(600) + 0.5f;
  Szak53RVal20241_Move();
  EXPECT_EQ(Szak53RVal20241[1].active, 0);

  ResetWorld();
  Szak60Val201_Fire();  // from the parked owner, far below the field
  EXPECT_EQ(ActiveCount(Szak60Val201, 6), 6);
  Szak60Val201_Move();
  EXPECT_EQ(ActiveCount(Szak60Val201, 6), 0);

  ResetWorld();
  Szak54R[0].x = 200;
  Szak54R[0].y = 100;
  Szak54RVal20241_Fire();
  PlayerX = Szak54RVal20241[0].x - 20;
  PlayerY = Szak54RVal20241[0].y - 25;
  BombActive = 1;
  Szak54RVal20241_Move();
  EXPECT_EQ(ActiveCount(Szak54RVal20241, 6), 0);
  EXPECT_EQ(PlayerAlive, 1) << "a record freed by the bomb cannot hit";
}

// The ship box dx 10..30, dy 20..30 holds its limits; the shot falls on.
TEST_F(FormationDrop, TheShipDiesExactlyInsideTheBox) {
  struct Case {
    float dx, dy;
    bool dies;
  } cases[] = {{10, 20, true},  {30, 20, true},      {10, 30, true},  {30, 30, true},
               {9, 25, false},  {30.1f, 25, false},  {20, 19, false}, {20, 30.5f, false}};
  for (const DropSetRef& d : kDropSets)
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << d.name << " dx " << c.dx << " dy " << c.dy);
      ResetWorld();
      ShotRecord& r = d.set->records[0];
      r.active = 1;
      r.x = 300;
      r.y = 300;
      PlayerX = r.x - c.dx;
      PlayerY = r.y - c.dy;
      FormationDrop_Move(*d.set);
      EXPECT_EQ(PlayerAlive, c.dies ? 0 : 1);
      EXPECT_EQ(r.active, 1);
    }
}

TEST_F(FormationDrop, TheResetParksEveryRecordAtARandomCell) {
  int seen[10] = {};
  for (int round = 0; round < 20; ++round)
    for (const DropSetRef& d : kDropSets) {
      for (int i = 0; i < d.set->block->count; ++i)
        d.set->records[i] = ShotRecord{55, 9, 1, 2, 3, 4, 0, 1};
      FormationDrop_Park(*d.set);
      for (int i = 0; i < d.set->block->count; ++i) {
        const ShotRecord& r = d.set->records[i];
        EXPECT_EQ(r.active, 0);
        EXPECT_EQ(r.x, BulletParkX);
        EXPECT_EQ(r.y, BulletParkY);
        EXPECT_EQ(r.vx, 0);
        EXPECT_EQ(r.vy, 0);
        EXPECT_EQ(r.launchCounter, 0);
        ASSERT_GE(r.animFrame, 0);
        ASSERT_LE(r.animFrame, 9);
        ++seen[r.animFrame];
      }
    }
  for (int cell = 0; cell < 10; ++cell) EXPECT_GT(seen[cell], 0) << "cell " << cell;
}

class FormationDropDraw : public WorldDrawTest {};

// Every record is drawn and steps its cell, free or not; the 24-cell strip
// wraps at 24, the 7-cell strip at 7, and a reset cell beyond the short
// strip returns to 0 on its next step.
TEST_F(FormationDropDraw, EveryRecordStepsItsCellAndShowsIt) {
  Szak54LVal20241[0] = ShotRecord{23, 0, 300.9f, 200.7f, 0, 0, 0, 1};
  Szak54LVal20241[1] = ShotRecord{4, 0, BulletParkX, BulletParkY, 0, 0, 0, 0};
  Szak60Val201[0] = ShotRecord{6, 0, BulletParkX, BulletParkY, 0, 0, 0, 0};
  Szak60Val201[1] = ShotRecord{8, 0, BulletParkX, BulletParkY, 0, 0, 0, 0};
  qzDraw::Clear();
  Szak54LVal20241_Draw();
  Szak60Val201_Draw();
  EXPECT_EQ(Szak54LVal20241[0].animFrame, 0);
  EXPECT_EQ(Szak54LVal20241[1].animFrame, 5);
  EXPECT_EQ(Szak60Val201[0].animFrame, 0);
  EXPECT_EQ(Szak60Val201[1].animFrame, 0);

  // Cell 23 of VAL20241 was added at (300, 200) onto black.
  Match m = CompareWithPicture(SpriteAssets::VAL20241, 20 * 23, 0, 20, 20, 300, 200, 0xFFDF);
  EXPECT_GT(m.lit, 0);
  EXPECT_EQ(m.same, m.lit);

  // Szak60's shots are copied with the colour key: cell 2 at (400, 300).
  qzDraw::Clear();
  Szak60Val201[2] = ShotRecord{2, 0, 400, 300, 0, 0, 0, 1};
  Szak60Val201_Draw();
  Match k = CompareWithPicture(SpriteAssets::VAL201, 40, 0, 20, 20, 400, 300);
  EXPECT_GT(k.lit, 0);
  EXPECT_GT(k.same, k.lit / 2);
}

}  // namespace
}  // namespace singletest
