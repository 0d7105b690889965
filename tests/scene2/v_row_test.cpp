// The VRow kind over the first boss's sets: the volley schedule carried
// across windows, the launch that lifts a volley's falling shots back to
// their rows, the n drift passes per frame, the bottom bound, the bomb where
// a set has it, the ship box, and the draw of every record.
#include "boss_bullet_support.h"

namespace enemytest {
namespace {

struct NamedVRow {
  const char* name;
  const VRowSet* row;
  void (*spawn)();
  void (*move)();
};

const NamedVRow kVRows[] = {
    {"Sc2Vall20C", &Sc2Vall20CSet, Sc2Vall20C_Spawn, Sc2Vall20C_Move},
    {"Sc2Vall20D", &Sc2Vall20DSet, Sc2Vall20D_Spawn, Sc2Vall20D_Move},
    {"Sc2Val404A", &Sc2Val404ASet, Sc2Val404A_Spawn, Sc2Val404A_Move},
    {"Sc2Vall20G", &Sc2Vall20GSet, Sc2Vall20G_Spawn, Sc2Vall20G_Move},
    {"Sc2Vall20H", &Sc2Vall20HSet, Sc2Vall20H_Spawn, Sc2Vall20H_Move},
};

using VRow = BossBulletTest;

// A window of 101 calls: the first runs the counters 1 to 101 and starts
// only volley 0 (tick 60); the next, continuing from 102 to 202, starts
// volleys 1 and 2 (ticks 120 and 180), each whole in one call.
TEST_F(VRow, TheScheduleCarriesOnFromWindowToWindow) {
  PlayerAlive = 0;
  std::vector<int> first = StartCalls(Sc2Vall20C_Spawn, Sc2Vall20C, 30, 101);
  std::vector<int> second = StartCalls(Sc2Vall20C_Spawn, Sc2Vall20C, 30, 101);
  for (int i = 0; i < 30; ++i) {
    SCOPED_TRACE(::testing::Message() << "record " << i);
    int volley = i / 3;
    EXPECT_EQ(first[i], volley == 0 ? 60 : -1);
    if (volley == 1) {
      EXPECT_EQ(second[i], 120 - 101);
    }
    if (volley == 2) {
      EXPECT_EQ(second[i], 180 - 101);
    }
    if (volley > 2) {
      EXPECT_EQ(second[i], -1);
    }
  }
  EXPECT_EQ(Sc2Vall20C[29].launchCounter, 202);
}

// Every set: a volley leaves at the boss's x plus the set's offset, its
// columns at their rows below the boss; one move of 0.1 s drifts column k by
// n passes of its rate and drops every shot by the fall speed.
TEST_F(VRow, AVolleyOpensByNDriftPassesAsItFalls) {
  PlayerAlive = 0;
  for (const NamedVRow& s : kVRows) {
    SCOPED_TRACE(s.name);
    const VRowSet& set = *s.row;
    for (int call = 0; call < set.ticks[0]; ++call) s.spawn();
    FrameDelta = 0.1f;
    s.move();
    FrameDelta = 0;
    for (int k = 0; k < set.columns; ++k) {
      const ShotRecord& r = set.records[k];
      SCOPED_TRACE(::testing::Message() << "column " << k);
      ASSERT_EQ(r.active, 1);
      float x = Sc2BossState.x + set.launchX;
      for (int pass = 0; pass < set.columns; ++pass) x += set.drift[k] * 0.1f;
      EXPECT_FLOAT_EQ(r.x, x);
      EXPECT_NEAR(r.x, Sc2BossState.x + set.launchX + set.columns * set.drift[k] * 0.1f, 1e-3f);
      EXPECT_FLOAT_EQ(r.y, Sc2BossState.y + set.rowY[k] + set.fallSpeed * 0.1f);
      EXPECT_EQ(r.vy, set.fallSpeed);
    }
    EXPECT_EQ(set.records[set.columns].active, 0) << "the next volley waits for its tick";
  }
}

// After one second the outer columns of a Sc2Val404A volley are 420 pixels
// apart and the middle one still stands at boss x + 200.
TEST_F(VRow, TheSevenColumnVolleySpreadsFourHundredTwentyPixelsInASecond) {
  PlayerAlive = 0;
  for (int call = 0; call < 25; ++call) Sc2Val404A_Spawn();
  FrameDelta = 1.0f / 60;
  for (int f = 0; f < 60; ++f) Sc2Val404A_Move();
  FrameDelta = 0;
  EXPECT_NEAR(Sc2Val404A[6].x - Sc2Val404A[0].x, 420, 0.01f);
  EXPECT_FLOAT_EQ(Sc2Val404A[3].x, Sc2BossState.x + 200);
}

// A relaunch: the free record starts at the launch x, and every record of
// its volley, falling or not, goes back to its row's height, keeping its x.
// A flying record is never restarted.
TEST_F(VRow, ALaunchLiftsTheVolleysFallingShotsBackToTheirRows) {
  ShotRecord* r = Sc2Vall20D;
  r[3] = {0, 0, 111, 400, 0, 120, 0, 1};
  r[5] = {0, 0, 222, 450, 0, 120, 0, 1};
  Sc2Vall20D_Launch(4, 3);
  EXPECT_EQ(r[4].active, 1);
  EXPECT_EQ(r[4].x, Sc2BossState.x + 330);
  EXPECT_EQ(r[4].y, Sc2BossState.y + 113);
  EXPECT_EQ(r[3].x, 111);
  EXPECT_EQ(r[3].y, Sc2BossState.y + 90);
  EXPECT_EQ(r[5].x, 222);
  EXPECT_EQ(r[5].y, Sc2BossState.y + 120);
  r[4].x = 5;
  Sc2Vall20D_Launch(4, 3);
  EXPECT_EQ(r[4].x, 5) << "a flying record keeps its place";
}

// y 600 stays, beyond is freed and parked; a side bound does not exist; the
// bomb frees the sets that test it; free records drift but never fall.
TEST_F(VRow, BottomBoundAndBomb) {
  PlayerAlive = 0;
  struct Case {
    float x, y;
    bool bomb;
    bool stays[5];  // per set, in the order of kVRows
  } cases[] = {
      {300, 600, false, {true, true, true, true, true}},
      {300, 600.01f, false, {false, false, false, false, false}},
      {-300, 300, false, {true, true, true, true, true}},
      {300, 300, true, {true, true, false, false, false}},
  };
  for (const Case& c : cases) {
    for (int s = 0; s < 5; ++s) {
      SCOPED_TRACE(::testing::Message() << kVRows[s].name << " at " << c.x << ", " << c.y << " bomb " << c.bomb);
      ShotRecord* r = kVRows[s].row->records;
      r[1] = {0, 0, c.x, c.y, 0, 0, 0, 1};
      r[2] = {0, 0, 50, 700, 0, 0, 0, 0};
      BombActive = c.bomb ? 1 : 0;
      kVRows[s].move();
      BombActive = 0;
      EXPECT_EQ(r[1].active, c.stays[s] ? 1 : 0);
      if (!c.stays[s]) {
        EXPECT_EQ(r[1].y, 2550);
      }
      EXPECT_EQ(r[2].y, 700);
      BulletRules_Free(r[1]);
    }
  }
}

// Both boxes at their edges: 10..30 by 20..30 for the small shots, -10..30
// by 0..30 for the large cells; a hit leaves the shot flying.
TEST_F(VRow, ShipBoxes) {
  struct Case {
    void (*move)();
    ShotRecord* records;
    float dx, dy;
    bool dies;
  } cases[] = {
      {Sc2Vall20C_Move, Sc2Vall20C, 10, 20, true},  {Sc2Vall20C_Move, Sc2Vall20C, 30, 30, true},
      {Sc2Vall20C_Move, Sc2Vall20C, 9.9f, 25, false}, {Sc2Vall20C_Move, Sc2Vall20C, 20, 19.9f, false},
      {Sc2Val404A_Move, Sc2Val404A, -10, 0, true},  {Sc2Val404A_Move, Sc2Val404A, 30, 30, true},
      {Sc2Val404A_Move, Sc2Val404A, -10.1f, 10, false}, {Sc2Val404A_Move, Sc2Val404A, 10, 30.1f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "dx " << c.dx << " dy " << c.dy);
    PlayerAlive = 1;
    c.records[0] = {0, 0, PlayerX + c.dx, PlayerY + c.dy, 0, 0, 0, 1};
    c.move();
    EXPECT_EQ(PlayerAlive, c.dies ? 0 : 1);
    EXPECT_EQ(c.records[0].active, 1);
    BulletRules_Free(c.records[0]);
  }
}

class VRowDraw : public BulletDrawTest {
 protected:
  void SetUp() override {
    BulletDrawTest::SetUp();
    Sc2BossSets_Park();
  }
};

// Column k of a Sc2Val404A volley shows the k-th 40x40 cell of VAL404,
// added to the screen; a parked record shows nothing.
TEST_F(VRowDraw, EachColumnShowsItsOwnCell) {
  for (int k : {0, 3, 6}) {
    qzDraw::Clear();
    Sc2Val404A[7 + k].x = 250;
    Sc2Val404A[7 + k].y = 200;
    Sc2Val404A_Draw();
    int lit = 0;
    EXPECT_EQ(AddedCellMismatches(250, 200, SpriteAssets::VAL404, 40 * k, 40, 40, &lit), 0) << "column " << k;
    EXPECT_GT(lit, 0);
    EXPECT_FALSE(AnyLit(ScreenLayout.fieldLeft, 0, 400, 150));
    BulletRules_Free(Sc2Val404A[7 + k]);
  }
}

}  // namespace
}  // namespace enemytest
