// The AimedShot kind over its sets: the launch from each owner slot at a
// random speed toward the ship, the straight flight, the bounds of each
// shape, the ship box, the bomb and the pictures.
#include <cmath>

#include "aimed_test_support.h"
#include "support/game_fixture.h"

namespace aimedtest {
namespace {

using AimedShot = AimedSets;

TEST_F(AimedShot, FireLaunchesEveryFreeRecordFromItsSlotTowardTheShip) {
  struct Case {
    const AimedShotSet* set;
    EnemyRecord* owner;
    float ox, oy, k, speed;
    int speedRandom;
  } cases[] = {
      {&Szak1LVall302Set, Szak1L, 15, 50, 15, 100, 100},
      {&Szak6CVall302Set, Szak6C, 25, 50, 15, 150, 50},
      {&Szak13RVall302Set, Szak13R, 25, 30, 15, 150, 50},
      {&Szak31BVal16241Set, Szak31B, 42, 50, 22, 210, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set->count);
    SetUp();
    for (int i = 0; i < c.set->count; ++i) {
      c.owner[i].x = 200.5f + 40 * i;
      c.owner[i].y = 100 + 10 * i;
    }
    // Record 1 is already flying, so Fire must leave its position alone and must not take a random
    // number for it; that is why the draw index below advances only for launched records.
    c.set->records[1].active = 1;  // in flight: skipped, no draw taken
    c.set->records[1].x = 7;
    // Reading five numbers after seed 77 and then seeding 77 again lets the test predict the exact
    // numbers Fire will use for speeds, in record order.
    qzRandom::Seed(77);
    int draws[5];
    for (int& d : draws) d = qzRandom::Next();
    qzRandom::Seed(77);
    c.set->records[0].animFrame = 6;
    AimedShot_Fire(*c.set);
    int draw = 0;
    for (int i = 0; i < c.set->count; ++i) {
      SCOPED_TRACE(i);
      const AimedShotRecord& r = c.set->records[i];
      EXPECT_EQ(r.active, 1);
      if (i == 1) {
        EXPECT_EQ(r.x, 7);
        continue;
      }
      EXPECT_FLOAT_EQ(r.x, c.owner[i].x + c.ox);
      EXPECT_FLOAT_EQ(r.y, c.owner[i].y + c.oy);
      EXPECT_EQ(r.x0, r.x);
      EXPECT_EQ(r.y0, r.y);
      // Speed is the base plus the next draw modulo speedRandom; for example, with Szak6C a draw
      // of 123 gives 150 + 123 % 50 = 173.
      EXPECT_FLOAT_EQ(r.speed, c.speed + draws[draw++] % c.speedRandom);
      // The aim vector runs from the launch point to the ship position plus k on both axes.
      EXPECT_FLOAT_EQ(r.dx, PlayerX + c.k - r.x);
      EXPECT_FLOAT_EQ(r.dy, PlayerY + c.k - r.y);
      EXPECT_NEAR(r.heading, std::atan2(r.dy, r.dx), 1e-5f);
    }
    // Fire leaves the animation cell alone, so the 6 written before the launch survives.
    EXPECT_EQ(c.set->records[0].animFrame, 6) << "a launch keeps the cell";
  }
}

// A free owner slot launches far below the field; the next move parks the
// bullet again before it is seen, and a dying owner still fires.
TEST_F(AimedShot, AParkedOwnerLaunchesOnlyToBeFreedByTheNextMove) {
  // Owner slot 1 is dying but active, and it still fires; slot 0 was never placed, so its shot
  // starts at its parked y plus 50.
  Szak6A[1].dying = 1;
  Szak6A[1].active = 1;
  Szak6A[1].x = 300;
  Szak6A[1].y = 100;
  Szak6AVall302_Fire();
  EXPECT_FLOAT_EQ(Szak6AVall302[0].y, Szak6A[0].y + 50);
  FrameDelta = 1.0f / 60;
  Szak6AVall302_Move();
  EXPECT_EQ(Szak6AVall302[0].active, 0);
  // 2550 is the park y that a freed record is sent to.
  EXPECT_EQ(Szak6AVall302[0].y, 2550);
  EXPECT_EQ(Szak6AVall302[1].active, 1);
  // Record 1 started at y 150 (owner y 100 plus 50), so a larger y means it moved down toward the
  // ship.
  EXPECT_GT(Szak6AVall302[1].y, 150) << "it flies toward the ship below";
}

TEST_F(AimedShot, BoundsAreStrictAndDependOnTheShape) {
  // With the ship dead, the ship test cannot interfere with the bounds being checked.
  PlayerAlive = 0;
  struct Case {
    const AimedShotSet* set;
    float x, y;
    bool stays;
  } cases[] = {
      {&Szak1LVall302Set, -30, 300, true},  {&Szak1LVall302Set, -30.5f, 300, false},
      {&Szak1LVall302Set, 800, 300, true},  {&Szak1LVall302Set, 800.5f, 300, false},
      {&Szak1LVall302Set, 300, -30, true},  {&Szak1LVall302Set, 300, -30.5f, false},
      {&Szak1LVall302Set, 300, 600, true},  {&Szak1LVall302Set, 300, 600.5f, false},
      {&Szak30BVal16241Set, -16, 300, true}, {&Szak30BVal16241Set, -16.5f, 300, false},
      {&Szak30BVal16241Set, 620, 300, true}, {&Szak30BVal16241Set, 620.5f, 300, false},
      {&Szak30BVal16241Set, 300, -16, true}, {&Szak30BVal16241Set, 300, -16.5f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
    AimedShotRecord& r = c.set->records[0];
    // Clearing the record leaves speed at 0, so the move keeps the placed point and only the
    // bounds decide the result.
    r = AimedShotRecord{};
    r.active = 1;
    r.x = c.x;
    r.y = c.y;
    AimedShot_Move(*c.set);
    EXPECT_EQ(r.active, c.stays ? 1 : 0);
    if (!c.stays) {
      // A freed record is parked at (-500, 2550).
      EXPECT_TRUE(r.x == -500 && r.y == 2550);
    }
  }
}

// Szak6B kills inside dx 0..30 and dy 10..30, and Szak33B inside dx 14..30 and dy 24..30, edges
// included; in every case the bullet stays active after a hit.
TEST_F(AimedShot, TheShipDiesInsideTheBoxAndTheBulletFliesOn) {
  struct Case {
    const AimedShotSet* set;
    float dx, dy;
    bool dies;
  } cases[] = {
      {&Szak6BVall302Set, 0, 10, true},    {&Szak6BVall302Set, 30, 30, true},
      {&Szak6BVall302Set, -0.1f, 20, false}, {&Szak6BVall302Set, 15, 9.9f, false},
      {&Szak6BVall302Set, 30.1f, 20, false}, {&Szak33BVal16241Set, 14, 24, true},
      {&Szak33BVal16241Set, 30, 30, true}, {&Szak33BVal16241Set, 13.9f, 27, false},
      {&Szak33BVal16241Set, 20, 23.9f, false}, {&Szak33BVal16241Set, 20, 30.1f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.dx << ", " << c.dy);
    PlayerAlive = 1;
    AimedShotRecord& r = c.set->records[0];
    r = AimedShotRecord{};
    r.active = 1;
    r.x = PlayerX + c.dx;
    r.y = PlayerY + c.dy;
    AimedShot_Move(*c.set);
    EXPECT_EQ(PlayerAlive, c.dies ? 0 : 1);
    EXPECT_EQ(r.active, 1);
  }
}

TEST_F(AimedShot, FlightByFrameDeltaAndTheBombFreesEveryRecord) {
  PlayerX = 100;
  PlayerY = 100;
  Szak13L[0].x = 100;
  Szak13L[0].y = 100;
  // The launch point is owner (100, 100) plus (25, 30); the aim point is the ship plus 15 on each
  // axis.
  Szak13LVall302_Fire();  // launched at (125, 130), aimed at (115, 115)
  AimedShotRecord& r = Szak13LVall302[0];
  float speed = r.speed;
  PlayerAlive = 0;
  FrameDelta = 0.1f;
  Szak13LVall302_Move();
  // The vector (-10, -15) has length about 18.03, so in 0.1 s x moves by 10/18.03 of speed times
  // 0.1.
  float len = std::hypot(-10.0f, -15.0f);
  EXPECT_NEAR(r.x, 125 - 10 / len * speed * 0.1f, 1e-3f);
  EXPECT_NEAR(r.y, 130 - 15 / len * speed * 0.1f, 1e-3f);
  BombActive = 1;
  Szak13LVall302_Fire();
  // With the bomb active, the move frees every record, including any that the Fire just before it
  // launched.
  Szak13LVall302_Move();
  for (const AimedShotRecord& x : Szak13LVall302) EXPECT_EQ(x.active, 0);
}

TEST_F(AimedShot, ParkStartsCellsAndAimFieldsAsEachSetSays) {
  // The fields are animFrame 9, launchCounter 0, x and y 1, aim fields 4, speed 4 and active 1, so
  // the test can see which of them each Park resets.
  for (AimedShotRecord* set : {Szak1RVall302, Szak6BVall302, Szak30BVal16241})
    for (int i = 0; i < 3; ++i) set[i] = {9, 0, 1, 1, 4, 4, 4, 4, 4, 4, 1};
  qzRandom::Seed(3);
  int cell = qzRandom::Next() % 10;
  qzRandom::Seed(3);
  // Szak1R draws its start cell as a random number modulo 10 and keeps its aim fields; Szak6B
  // starts its cell at 0; Szak30B also clears its speed.
  Szak1RVall302_Park();
  EXPECT_EQ(Szak1RVall302[0].animFrame, cell);
  EXPECT_EQ(Szak1RVall302[0].speed, 4) << "this set keeps its aim fields";
  Szak6BVall302_Park();
  EXPECT_EQ(Szak6BVall302[0].animFrame, 0);
  Szak30BVal16241_Park();
  EXPECT_EQ(Szak30BVal16241[0].speed, 0);
  EXPECT_EQ(Szak30BVal16241[0].active, 0);
  EXPECT_EQ(Szak30BVal16241[0].y, 2550);
}

class AimedShotDraw : public BulletDrawTest {
 protected:
};

// The strip shows a flying record's cell additively and steps it, wrapping
// after 24; a free record is neither drawn nor stepped.
TEST_F(AimedShotDraw, TheStripStepsOnlyWhileFlyingAndTheRotatedCellIsDrawn) {
  // Record 0 is flying at cell 23 from a fractional position and is expected at (300, 200); record
  // 1 is free at cell 5.
  Szak30BVal16241[0] = {23, 0, 300.7f, 200.2f, 0, 0, 0, 0, 0, 100, 1};
  Szak30BVal16241[1] = {5, 0, 350, 200, 0, 0, 0, 0, 0, 100, 0};
  qzDraw::Clear();
  Szak30BVal16241_Draw();
  // Cell 23 steps past the last cell of the strip and wraps to 0.
  EXPECT_EQ(Szak30BVal16241[0].animFrame, 0);
  EXPECT_EQ(Szak30BVal16241[1].animFrame, 5);
  plat::Surface* strip = SpriteObjectTable[SpriteAssets::VAL16241].surface;
  int lit = 0, wrong = 0;
  for (int v = 0; v < 16; ++v)
    for (int u = 0; u < 16; ++u) {
      uint16_t s = PixelAt(strip, 16 * 23 + u, v);
      lit += s != 0;
      // Each back-buffer pixel must match the strip pixel of cell 23, with both sides masked the
      // same way.
      wrong += (PixelAt(BackBuffer, 300 + u, 200 + v) & 0xFFDF) != (s & 0xFFDF);
    }
  EXPECT_GT(lit, 0);
  EXPECT_EQ(wrong, 0);

  // A bullet heading straight down shows the picture turned by 180 degrees
  // into its 30x30 square; nothing is drawn outside that square.
  qzDraw::Clear();
  // A heading of kPi/2 points straight down; the picture is expected only in the 30x30 square
  // whose corner is (400, 300).
  Szak6AVall302[0] = {0, 0, 400, 300, 0, 0, 0, 0, kPi / 2, 100, 1};
  Szak6AVall302_Draw();
  int inside = 0, outside = 0;
  // The scan covers 20 px beyond the square on each side; blank pixels are counted into lit, which
  // is not checked again.
  for (int y = 280; y < 350; ++y)
    for (int x = 380; x < 450; ++x) {
      bool in = x >= 400 && x < 430 && y >= 300 && y < 330;
      (PixelAt(BackBuffer, x, y) != 0 ? (in ? inside : outside) : lit) += 1;
    }
  EXPECT_GT(inside, 0);
  EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace aimedtest
