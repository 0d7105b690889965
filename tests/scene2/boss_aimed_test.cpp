// The first boss's aimed lines and fans: one line of five graded shots per
// launch on the aimed heading turned by the set's angle, freed whole where
// it stands once its first shot leaves the keep area and never by the bomb;
// fans of 5 or 7 shots spread 12 degrees apart, their counters carried over
// between windows, the 7-shot set whose last group never leaves; the
// rotated draw in whole degrees and the still additive cell.
#include <cmath>

#include "boss_bullet_support.h"
#include "engine/qz_rotate.h"
#include "support/angles.h"

namespace enemytest {
namespace {

using BossLine = BossBulletTest;

// The ship straight below each muzzle: the aimed lines fly straight down,
// the turned ones 18 degrees to either side; all five shots leave one point
// and lie 20 pixels apart along the heading after one second.
TEST_F(BossLine, ALineLeavesOnePointOnTheAimTurnedByItsAngle) {
  struct Case {
    const AimedLineSet* set;
    void (*spawn)();
    void (*move)();
    float ox, k, degrees;
  } cases[] = {
      {&Sc2Vall301ASet, Sc2Vall301A_Spawn, Sc2Vall301A_Move, 85, 15, 108},
      {&Sc2Vall301BSet, Sc2Vall301B_Spawn, Sc2Vall301B_Move, 85, 9, 90},
      {&Sc2Vall301CSet, Sc2Vall301C_Spawn, Sc2Vall301C_Move, 85, 9, 72},
      {&Sc2Vall301DSet, Sc2Vall301D_Spawn, Sc2Vall301D_Move, 325, 15, 108},
      {&Sc2Vall301ESet, Sc2Vall301E_Spawn, Sc2Vall301E_Move, 325, 15, 90},
      {&Sc2Vall301FSet, Sc2Vall301F_Spawn, Sc2Vall301F_Move, 325, 15, 72},
      {&Sc2Vall301GSet, Sc2Vall301G_Spawn, Sc2Vall301G_Move, 105, 15, 90},
      {&Sc2Vall301HSet, Sc2Vall301H_Spawn, Sc2Vall301H_Move, 305, 15, 90},
      {&Sc2Val201ASet, Sc2Val201A_Spawn, Sc2Val201A_Move, 90, 20, 90},
      {&Sc2Val201BSet, Sc2Val201B_Spawn, Sc2Val201B_Move, 330, 20, 90},
  };
  PlayerAlive = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "muzzle " << c.ox << " at " << c.degrees << " degrees");
    PlayerX = Sc2BossState.x + c.ox - c.k;
    PlayerY = 500;
    c.spawn();
    for (int j = 0; j < 5; ++j) {
      const AimedShotRecord& r = c.set->records[j];
      ASSERT_EQ(r.active, 1);
      EXPECT_EQ(r.x, Sc2BossState.x + c.ox);
      EXPECT_EQ(r.y, Sc2BossState.y + 100);
      EXPECT_EQ(r.speed, 260 + 20 * j);
      EXPECT_NEAR(r.heading, c.degrees * kDeg, 1e-5f);
    }
    PlayerY = 2000;  // the shots stay in the keep area for the second
    FrameDelta = 0.5f;
    c.move();
    c.move();
    FrameDelta = 0;
    for (int j = 1; j < 5; ++j) {
      const AimedShotRecord& a = c.set->records[j - 1];
      const AimedShotRecord& b = c.set->records[j];
      EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), 20, 1e-2f) << j;
    }
  }
}

// Record 0 on the keep area's edge keeps the line; just beyond, the whole
// line is freed where it stands (not parked), the bomb frees nothing, and a
// Spawn launches a new line only once the old one is free.
TEST_F(BossLine, TheLineIsFreedWholeByItsFirstShotAndNotByTheBomb) {
  const float bottom = static_cast<float>(BottomY(600));
  struct Case {
    float x, y;
    bool bomb, kept;
  } cases[] = {
      {-30, 300, false, true},      {-30.01f, 300, false, false}, {300, bottom, false, true},
      {300, bottom + 0.01f, false, false}, {300, -30, false, true},      {300, 300, true, true},
  };
  PlayerAlive = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y << " bomb " << c.bomb);
    for (int j = 0; j < 5; ++j) Sc2Vall301E[j] = {0, 0, c.x, c.y + 5 * j, 0, 0, 0, 0, 0, 0, 1};
    BombActive = c.bomb ? 1 : 0;
    Sc2Vall301E_Move();
    BombActive = 0;
    for (int j = 0; j < 5; ++j) {
      EXPECT_EQ(Sc2Vall301E[j].active, c.kept ? 1 : 0) << j;
      EXPECT_EQ(Sc2Vall301E[j].x, c.x) << "freed where it stands";
    }
    Sc2Vall301E_Spawn();
    EXPECT_EQ(Sc2Vall301E[0].x, c.kept ? c.x : Sc2BossState.x + 325);
  }
}

using BossFan = BossBulletTest;

// The ship straight below each muzzle: every group leaves whole on its tick
// as one fan spread 12 degrees apart around straight down (-24..24 in the
// 5-shot sets, -36..36 in the 7-shot ones); Sc2Vall20B's last group, whose
// tick is its period, never leaves.
TEST_F(BossFan, FansLeaveAtTheirTicksSpreadAroundTheAim) {
  struct Case {
    const AimedFanSet* set;
    void (*spawn)();
    float ox, k;
    int w;
    int ticks[5];  // -1: never
  } cases[] = {
      {&Sc2Val40LASet, Sc2Val40LA_Spawn, 200, 10, 5, {40, 80, 120, 160, 200}},
      {&Sc2Val20241MSet, Sc2Val20241M_Spawn, 210, 20, 5, {40, 80, 120, 160, 200}},
      {&Sc2Vall20BSet, Sc2Vall20B_Spawn, 210, 20, 7, {30, 60, 90, 120, -1}},
      {&Sc2Val20241NSet, Sc2Val20241N_Spawn, 210, 20, 7, {20, 40, 60, 80, 100}},
  };
  PlayerAlive = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "records " << c.set->count << " period " << c.set->period);
    PlayerX = Sc2BossState.x + c.ox - c.k;
    PlayerY = 500;
    std::vector<int> started = StartCalls(c.spawn, c.set->records, c.set->count, c.set->period);
    for (int i = 0; i < c.set->count; ++i) {
      SCOPED_TRACE(::testing::Message() << "record " << i);
      EXPECT_EQ(started[i], c.ticks[i / c.w]);
      if (started[i] < 0) continue;
      const AimedShotRecord& r = c.set->records[i];
      EXPECT_EQ(r.x0, Sc2BossState.x + c.ox);
      EXPECT_EQ(r.y0, Sc2BossState.y + 130);
      EXPECT_NEAR(r.heading, (90 + 12 * (i % c.w - (c.w - 1) / 2)) * kDeg, 1e-5f);
    }
    EXPECT_EQ(c.set->records[0].launchCounter, 0) << "back to 0 on reaching the period";
  }
}

// The counters step only when Spawn is called: Sc2Val40LA's first window
// (200 calls) ends on its fifth fan with its counters at 200; the next
// window goes on from 201.
TEST_F(BossFan, TheRhythmCarriesOverBetweenWindows) {
  PlayerAlive = 0;
  std::vector<int> first = StartCalls(Sc2Val40LA_Spawn, Sc2Val40LA, 25, 200);
  EXPECT_EQ(first[24], 200);
  EXPECT_EQ(Sc2Val40LA[0].launchCounter, 200);
  for (AimedShotRecord& r : Sc2Val40LA) BulletRules_Free(r);
  std::vector<int> second = StartCalls(Sc2Val40LA_Spawn, Sc2Val40LA, 25, 100);
  EXPECT_EQ(second[0], 260 - 200 + 40) << "the next fan of group 0 after the wrap at 260";
}

// The bomb frees every fan shot; Sc2Val40LA frees beyond -40, the others
// beyond -20; the ship boxes at their edges.
TEST_F(BossFan, BoundsBombAndShipBoxes) {
  struct Case {
    void (*move)();
    AimedShotRecord* records;
    float x, y;
    bool bomb, stays, dies;
  } cases[] = {
      {Sc2Val40LA_Move, Sc2Val40LA, -40, 300, false, true, false},
      {Sc2Val40LA_Move, Sc2Val40LA, -40.1f, 300, false, false, false},
      {Sc2Vall20B_Move, Sc2Vall20B, -20.1f, 300, false, false, false},
      {Sc2Vall20B_Move, Sc2Vall20B, 300, 300, true, false, false},
      {Sc2Val40LA_Move, Sc2Val40LA, PlayerX - 10, PlayerY, false, true, true},
      {Sc2Val40LA_Move, Sc2Val40LA, PlayerX - 10.1f, PlayerY, false, true, false},
      {Sc2Val20241N_Move, Sc2Val20241N, PlayerX + 10, PlayerY + 20, false, true, true},
      {Sc2Val20241N_Move, Sc2Val20241N, PlayerX + 10, PlayerY + 19.9f, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y << " bomb " << c.bomb);
    PlayerAlive = 1;
    c.records[2] = {0, 0, c.x, c.y, 0, 0, 0, 0, 0, 0, 1};
    BombActive = c.bomb ? 1 : 0;
    c.move();
    BombActive = 0;
    EXPECT_EQ(c.records[2].active, c.stays ? 1 : 0);
    EXPECT_EQ(PlayerAlive, c.dies ? 0 : 1);
    BulletRules_Free(c.records[2]);
  }
}

class BossAimedDraw : public BulletDrawTest {
 protected:
  void SetUp() override {
    BulletDrawTest::SetUp();
    Sc2BossSets_Park();
  }

  static std::vector<uint16_t> Area(int x, int y, int size) {
    std::vector<uint16_t> pixels;
    for (int v = 0; v < size; ++v)
      for (int u = 0; u < size; ++u) pixels.push_back(PixelAt(BackBuffer, x + u, y + v));
    return pixels;
  }
};

// The rotated pictures turn by 270 less the heading's whole degrees; the
// turned fan's spread takes the angle past 360 or below 0, which shows the
// same picture as the angle brought into 0..359.
TEST_F(BossAimedDraw, RotatedShotsTurnByWholeDegrees) {
  struct Case {
    AimedShotRecord* records;
    void (*draw)();
    int picture, size;
    float headingDegrees;
    int angle;
  } cases[] = {
      {Sc2Val40LA, Sc2Val40LA_Draw, SpriteAssets::VAL40L, 39, 113.7f, 157},
      {Sc2Val40LA, Sc2Val40LA_Draw, SpriteAssets::VAL40L, 39, -23.5f, 293},
      {Sc2Val40LA, Sc2Val40LA_Draw, SpriteAssets::VAL40L, 39, 290.4f, 340},
      {Sc2Vall301C, Sc2Vall301C_Draw, SpriteAssets::VALL301, 30, 72.9f, 198},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.headingDegrees << " degrees");
    qzDraw::Clear();
    c.records[1] = {0, 0, 300.5f, 200.5f, 0, 0, 0, 0, c.headingDegrees * kDeg, 220, 1};
    c.draw();
    std::vector<uint16_t> drawn = Area(290, 190, 60);
    EXPECT_FALSE(AnyLit(ScreenLayout.fieldLeft, 0, 100, 150)) << "parked records show nothing";
    qzDraw::Clear();
    qzDraw::BlitRotate(300, 200, 300 + c.size, 200 + c.size, c.angle, c.picture, 0, 0, c.size, c.size);
    EXPECT_EQ(drawn, Area(290, 190, 60));
    EXPECT_TRUE(AnyLit(300, 200, c.size, c.size));
    BulletRules_Free(c.records[1]);
  }
}

// Sc2Vall20B adds its one 20x20 cell whatever the record's cell number,
// which does not step; the VAL201 lines step through their 7 cells.
TEST_F(BossAimedDraw, StillAndAnimatedAdditiveCells) {
  Sc2Vall20B[3] = {5, 0, 250, 150, 0, 0, 0, 0, 0, 200, 1};
  Sc2Val201A[2] = {6, 0, 350, 150, 0, 0, 0, 0, 0, 200, 1};
  Sc2Vall20B_Draw();
  Sc2Val201A_Draw();
  int lit = 0;
  EXPECT_EQ(AddedCellMismatches(250, 150, SpriteAssets::VALL20, 0, 20, 20, &lit), 0);
  EXPECT_EQ(AddedCellMismatches(350, 150, SpriteAssets::VAL201, 120, 20, 20, &lit), 0);
  EXPECT_GT(lit, 0);
  EXPECT_EQ(Sc2Vall20B[3].animFrame, 5);
  EXPECT_EQ(Sc2Val201A[2].animFrame, 0);
}

}  // namespace
}  // namespace enemytest
