// The AimedLine kind over its sets: a whole line launched at once with its
// graded speeds, the lines of the three-slot sets, freeing per record or by
// the line's first record, the ship box of the active records, the bomb,
// and the draws of free and flying records.
#include <cmath>
#include <vector>

#include "aimed_test_support.h"
#include "support/game_fixture.h"

namespace aimedtest {
namespace {

using AimedLine = AimedSets;

TEST_F(AimedLine, FireLaunchesTheWholeLineFromItsSlotWithItsSpeeds) {
  struct Case {
    const AimedLineSet* set;
    EnemyRecord* owner;
    float ox, oy, k;
    std::vector<float> speeds;
  } cases[] = {
      {&Szak30AVal20241ASet, Szak30A, 40, 50, 22, {230, 270, 310, 350}},
      {&Szak30AVal20241BSet, Szak30A, 40, 50, 22, {200, 230, 260, 290, 340}},
      {&Szak13RVal201BSet, Szak13R, 30, 40, 22, {120, 160, 200, 240, 280}},
      {&Szak41AVal20241ASet, Szak41A, 50, 50, 22, {260, 280, 300, 320}},
      {&Szak6LVall301Set, Szak6L, 25, 25, 15, {260, 280, 300, 320, 340}},
  };
  for (const Case& c : cases) {
    SetUp();
    for (int i = 0; i < 3; ++i) {
      c.owner[i].x = 200 + 50 * i;
      c.owner[i].y = 50 + 7 * i;
    }
    AimedLine_Fire(*c.set);
    int n = c.set->perLine;
    ASSERT_EQ(n, static_cast<int>(c.speeds.size()));
    for (int i = 0; i < c.set->lines * n; ++i) {
      SCOPED_TRACE(i);
      const AimedShotRecord& r = c.set->records[i];
      // One-line A sets fire from slot 0, B sets from slot 1, the
      // three-line sets line l from slot l.
      const EnemyRecord& from = c.owner[c.set->lines == 3 ? i / n : c.set->firstSlot];
      EXPECT_EQ(r.active, 1);
      EXPECT_FLOAT_EQ(r.x, from.x + c.ox);
      EXPECT_FLOAT_EQ(r.y, from.y + c.oy);
      EXPECT_EQ(r.x0, r.x);
      EXPECT_EQ(r.speed, c.speeds[i % n]);
      EXPECT_FLOAT_EQ(r.dx, PlayerX + c.k - r.x);
      EXPECT_NEAR(r.heading, std::atan2(r.dy, r.dx), 1e-5f);
    }
  }
  EXPECT_EQ(Szak30AVal20241BSet.firstSlot, 1);
  EXPECT_EQ(Szak41AVal20241ASet.firstSlot, 0);
}

// Per record: the fastest shot leaves first and is relaunched alone, aimed
// anew from where the owner is then; the others fly on.
TEST_F(AimedLine, ARecordFreedOnItsOwnIsRelaunchedAloneAndAimedAnew) {
  Szak31A[0].x = 300;
  Szak31A[0].y = 100;
  PlayerAlive = 0;
  Szak31AVal20241A_Fire();
  FrameDelta = 0.05f;
  int moves = 0;
  while (Szak31AVal20241A[3].active == 1 && moves < 200) {
    Szak31AVal20241A_Move();
    ++moves;
  }
  ASSERT_LT(moves, 200);
  EXPECT_TRUE(Szak31AVal20241A[3].x == -500 && Szak31AVal20241A[3].y == 2550);
  for (int j = 0; j < 3; ++j) EXPECT_EQ(Szak31AVal20241A[j].active, 1) << j;
  float slowY = Szak31AVal20241A[0].y;
  Szak31A[0].x = 250;
  PlayerX = 500;
  Szak31AVal20241A_Fire();
  EXPECT_EQ(Szak31AVal20241A[0].y, slowY) << "a flying shot is never re-aimed";
  EXPECT_FLOAT_EQ(Szak31AVal20241A[3].x, 290);
  EXPECT_FLOAT_EQ(Szak31AVal20241A[3].dx, 500 + 22 - 290);
}

// Whole line: nothing is relaunched while the first record is inside, and
// when it leaves the whole line is freed in that move where it stands.
TEST_F(AimedLine, AWholeLineIsFreedWithItsFirstRecordWhereItStands) {
  PlayerAlive = 0;
  AimedShotRecord* line = Szak40AVal20241B;
  for (int j = 0; j < 5; ++j) line[j] = {0, 0, 300, 100.0f + 200 * j, 0, 0, 0, 0, kPi / 2, 100.0f + j, 1};
  line[4].y = 700;  // beyond the bottom, yet its line holds it
  Szak40AVal20241B_Move();
  EXPECT_EQ(line[4].active, 1);
  Szak40AVal20241B_Fire();
  EXPECT_FLOAT_EQ(line[4].y, 700) << "an active record is not relaunched";
  line[0].y = 600.5f;
  Szak40AVal20241B_Move();
  for (int j = 0; j < 5; ++j) {
    EXPECT_EQ(line[j].active, 0) << j;
    EXPECT_NE(line[j].y, 2550) << "freed in place, not parked";
  }
  // The VALL301 sets free line by line: line 1 leaves, lines 0 and 2 stay.
  for (int i = 0; i < 15; ++i) Szak6RVall301[i] = {0, 0, 300, 200, 0, 0, 0, 0, kPi / 2, 100, 1};
  Szak6RVall301[5].x = 800.5f;
  Szak6RVall301_Move();
  for (int i = 0; i < 15; ++i) EXPECT_EQ(Szak6RVall301[i].active, i / 5 == 1 ? 0 : 1) << i;
}

TEST_F(AimedLine, BoundsShipBoxAndBombFollowTheSetsShape) {
  struct Case {
    const AimedLineSet* set;
    float x, y;
    bool stays;
  } bounds[] = {
      {&Szak6LVal201ASet, 620, 300, true},   {&Szak6LVal201ASet, 620.01f, 300, false},
      {&Szak6LVal201ASet, -20, -20, true},   {&Szak6LVal201ASet, -20.5f, 300, false},
      {&Szak6LVal201ASet, 300, -20.5f, false}, {&Szak6LVall301Set, 800, 300, true},
      {&Szak6LVall301Set, -30, -30, true},   {&Szak6LVall301Set, 300, 600.5f, false},
  };
  PlayerAlive = 0;
  for (const Case& c : bounds) {
    SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
    for (int i = 0; i < c.set->lines * c.set->perLine; ++i) c.set->records[i] = AimedShotRecord{};
    c.set->records[0] = {0, 0, c.x, c.y, 0, 0, 0, 0, 0, 0, 1};
    AimedLine_Move(*c.set);
    EXPECT_EQ(c.set->records[0].active, c.stays ? 1 : 0);
  }

  struct Hit {
    const AimedLineSet* set;
    float dx, dy;
    int active;
    bool dies;
  } hits[] = {
      {&Szak33AVal20241ASet, 10, 20, 1, true},   {&Szak33AVal20241ASet, 30, 30, 1, true},
      {&Szak33AVal20241ASet, 9.9f, 25, 1, false}, {&Szak33AVal20241ASet, 20, 30.1f, 1, false},
      {&Szak33AVal20241ASet, 20, 25, 0, false},  {&Szak6LVall301Set, 0, 10, 1, true},
      {&Szak6LVall301Set, 0, 9.9f, 1, false},
  };
  for (const Hit& h : hits) {
    SCOPED_TRACE(::testing::Message() << h.dx << ", " << h.dy << " active " << h.active);
    PlayerAlive = 1;
    h.set->records[0] = {0, 0, PlayerX + h.dx, PlayerY + h.dy, 0, 0, 0, 0, 0, 0, h.active};
    AimedLine_Move(*h.set);
    EXPECT_EQ(PlayerAlive, h.dies ? 0 : 1);
  }

  // The bomb parks the per-record sets, frees the VALL301 lines in place and
  // leaves the spinners' lines flying.
  PlayerAlive = 0;
  BombActive = 1;
  Szak30AVal20241A[0] = {0, 0, 300, 300, 0, 0, 0, 0, 0, 0, 1};
  Szak6LVall301[2] = {0, 0, 300, 300, 0, 0, 0, 0, 0, 0, 1};
  Szak6LVall301[0] = Szak6LVall301[2];
  Szak41AVal20241A[0] = {0, 0, 300, 300, 0, 0, 0, 0, 0, 0, 1};
  Szak30AVal20241A_Move();
  Szak6LVall301_Move();
  Szak41AVal20241A_Move();
  EXPECT_EQ(Szak30AVal20241A[0].active, 0);
  EXPECT_EQ(Szak30AVal20241A[0].y, 2550);
  EXPECT_EQ(Szak6LVall301[2].active, 0);
  EXPECT_EQ(Szak6LVall301[2].y, 300);
  EXPECT_EQ(Szak41AVal20241A[0].active, 1);
}

class AimedLineDraw : public BulletDrawTest {
 protected:
  static std::vector<uint16_t> Region() {
    std::vector<uint16_t> out;
    for (int y = 280; y < 350; ++y)
      for (int x = 380; x < 450; ++x) out.push_back(PixelAt(BackBuffer, x, y));
    return out;
  }
};

// The rotated line shot is turned by 270 less its whole degrees: 180 going
// straight down, 0 going straight up, 225 for a heading of 45.9 degrees.
TEST_F(AimedLineDraw, RotatedShotsTurnBy270LessTheirTruncatedDegrees) {
  struct Case {
    float heading;
    int angle;
  } cases[] = {{kPi / 2, 180}, {3 * kPi / 2, 0}, {45.9f * kPi / 180, 225}, {-kPi / 4, 315}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    qzDraw::Clear();
    qzDraw::BlitRotate(400, 300, 430, 330, c.angle, SpriteAssets::VALL301, 0, 0, 30, 30);
    std::vector<uint16_t> expected = Region();
    qzDraw::Clear();
    Szak6RVall301[7] = {0, 0, 400.9f, 300.9f, 0, 0, 0, 0, c.heading, 100, 1};
    Szak6RVall301_Draw();
    EXPECT_EQ(Region(), expected);
    Szak6RVall301[7].active = 0;
    qzDraw::Clear();
    Szak6RVall301_Draw();
    EXPECT_EQ(Region(), std::vector<uint16_t>(expected.size(), 0)) << "free records are not drawn";
  }
}

// The additive line sets draw and step every record, free ones too; VAL201
// wraps after 7 cells, VAL20241 after 24.
TEST_F(AimedLineDraw, AdditiveLinesStepEveryRecordsCell) {
  Szak6LVal201A[0] = {6, 0, 300, 200, 0, 0, 0, 0, 0, 0, 0};
  Szak6LVal201A[1] = {2, 0, -500, 2550, 0, 0, 0, 0, 0, 0, 0};
  Szak40AVal20241A[0] = {23, 0, 300, 200, 0, 0, 0, 0, 0, 0, 1};
  qzDraw::Clear();
  Szak6LVal201A_Draw();
  EXPECT_EQ(Szak6LVal201A[0].animFrame, 0);
  EXPECT_EQ(Szak6LVal201A[1].animFrame, 3);
  plat::Surface* strip = SpriteObjectTable[SpriteAssets::VAL201].surface;
  int lit = 0, wrong = 0;
  for (int v = 0; v < 20; ++v)
    for (int u = 0; u < 20; ++u) {
      uint16_t s = PixelAt(strip, 20 * 6 + u, v);
      lit += s != 0;
      wrong += (PixelAt(BackBuffer, 300 + u, 200 + v) & 0xFFDF) != (s & 0xFFDF);
    }
  EXPECT_GT(lit, 0);
  EXPECT_EQ(wrong, 0) << "a free record in the field is drawn where it lies";
  Szak40AVal20241A_Draw();
  EXPECT_EQ(Szak40AVal20241A[0].animFrame, 0);
}

TEST_F(AimedLine, ParkFreesEveryRecordAndPutsTheAimAtRest) {
  for (AimedShotRecord& r : Szak6LVall301) r = {9, 0, 1, 1, 4, 4, 4, 4, 4, 4, 1};
  qzRandom::Seed(8);
  int first = qzRandom::Next() % 10;
  qzRandom::Seed(8);
  Szak6LVall301_Park();
  EXPECT_EQ(Szak6LVall301[0].animFrame, first);
  for (const AimedShotRecord& r : Szak6LVall301) {
    EXPECT_TRUE(r.active == 0 && r.x == -500 && r.y == 2550 && r.speed == 0 && r.dx == 0);
    EXPECT_NEAR(r.heading, -3 * kPi / 180, 1e-6f);
  }
}

}  // namespace
}  // namespace aimedtest
