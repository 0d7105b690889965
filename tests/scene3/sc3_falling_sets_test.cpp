// The second boss's falling sets: the three-shot columns that open into
// fans, the rows whose columns start side by side, the split drops, the
// arms, and the glowing pairs drawn twenty times a frame.
#include <gtest/gtest.h>

#include "engine/qz_draw.h"
#include "game/resets.h"
#include "game/screen_layout.h"
#include "game/sprite_assets.h"
#include "player/player_state.h"
#include "stages/scene3/sc3_boss.h"
#include "stages/scene3/sc3_boss_sets.h"
#include "sc3_fixture.h"
#include "support/picture_checks.h"

namespace {

class Sc3FallingSets : public Sc3SetsTest {
 protected:
  void SetUp() override {
    Sc3SetsTest::SetUp();
    PlaceBoss(150.5f, 10.25f);
    PlayerAlive = 0;
  }
};

// A volley leaves as one column at the set's x, its shots at their heights
// below the boss; a tenth of a second later each column has drifted by
// three passes of its rate.
TEST_F(Sc3FallingSets, ThreeShotColumnsOpenIntoFans) {
  struct Case {
    const char* name;
    void (*spawn)();
    void (*move)();
    ShotRecord* records;
    float launchX;
    float speeds[3];  // px/s sideways, three passes of the rate
  } cases[] = {
      {"Sc3Val405A", Sc3Val405A_Spawn, Sc3Val405A_Move, Sc3Val405A, 110, {30, 105, 165}},
      {"Sc3Val405B", Sc3Val405B_Spawn, Sc3Val405B_Move, Sc3Val405B, 350, {-30, -105, -165}},
  };
  const float heights[] = {90, 113, 120};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int call = 0; call < 20; ++call) c.spawn();
    for (int k = 0; k < 3; ++k) {
      ASSERT_EQ(c.records[k].active, 1);
      EXPECT_EQ(c.records[k].x, Sc3BossState.x + c.launchX) << k;
      EXPECT_EQ(c.records[k].y, Sc3BossState.y + heights[k]) << k;
    }
    FrameDelta = 0.1f;
    c.move();
    FrameDelta = 0;
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(c.records[k].x, Sc3BossState.x + c.launchX + c.speeds[k] * 0.1f, 1e-3) << k;
      EXPECT_NEAR(c.records[k].y, Sc3BossState.y + heights[k] + 19, 1e-3) << k;
    }
  }
}

// Each column of these rows starts at its own x, 22 pixels apart; only the
// outer ones drift. A later launch in the volley puts every record back on
// its column, the ones in flight too.
TEST_F(Sc3FallingSets, RowsWhoseColumnsStartSideBySide) {
  struct Case {
    const char* name;
    void (*spawn)();
    void (*move)();
    ShotRecord* records;
    float columnX[5];
  } cases[] = {
      {"Sc3Val20241D", Sc3Val20241D_Spawn, Sc3Val20241D_Move, Sc3Val20241D, {76, 98, 120, 142, 164}},
      {"Sc3Val20241E", Sc3Val20241E_Spawn, Sc3Val20241E_Move, Sc3Val20241E, {316, 338, 360, 382, 404}},
  };
  const float drift[] = {-100, 0, 0, 0, 100};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int call = 0; call < 10; ++call) c.spawn();
    for (int k = 0; k < 5; ++k) EXPECT_EQ(c.records[k].x, Sc3BossState.x + c.columnX[k]) << k;
    FrameDelta = 0.1f;
    c.move();
    FrameDelta = 0;
    for (int k = 0; k < 5; ++k)
      EXPECT_NEAR(c.records[k].x, Sc3BossState.x + c.columnX[k] + drift[k] * 0.1f, 1e-3) << k;
    // Record 2 lands; the next launch of the volley lifts the others back.
    c.records[2].active = 0;
    for (int call = 0; call < 150; ++call) c.spawn();
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(c.records[k].x, Sc3BossState.x + c.columnX[k]) << k;
      EXPECT_EQ(c.records[k].active, 1) << k;
    }
  }
}

// Split groups leave the muzzle together; after one second the drifting
// shots stand N x rate to either side and all have fallen V.
TEST_F(Sc3FallingSets, SplitDropsOpenIntoLanes) {
  struct Case {
    const char* name;
    void (*spawn)();
    void (*move)();
    ShotRecord* records;
    int count;
    float muzzleX, muzzleY, fall;
    float sideways[4];
  } cases[] = {
      {"Sc3Val1A", Sc3Val1A_Spawn, Sc3Val1A_Move, Sc3Val1A, 2, 242, 200, 140, {-30, 30}},
      {"Sc3Val1C", Sc3Val1C_Spawn, Sc3Val1C_Move, Sc3Val1C, 2, 272, 110, 140, {-30, 30}},
      {"Sc3Val1D", Sc3Val1D_Spawn, Sc3Val1D_Move, Sc3Val1D, 3, 242, 200, 120, {-39, 0, 39}},
      {"Sc3Val1G", Sc3Val1G_Spawn, Sc3Val1G_Move, Sc3Val1G, 3, 162, 110, 120, {-39, 0, 39}},
      {"Sc3Val1I", Sc3Val1I_Spawn, Sc3Val1I_Move, Sc3Val1I, 4, 242, 200, 110, {-28, 28, -80, 80}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.spawn();
    FrameDelta = 0.5f;
    c.move();
    c.move();
    FrameDelta = 0;
    for (int i = 0; i < c.count; ++i) {
      ASSERT_EQ(c.records[i].active, 1) << i;
      EXPECT_NEAR(c.records[i].x, Sc3BossState.x + c.muzzleX + c.sideways[i], 1e-3) << i;
      EXPECT_NEAR(c.records[i].y, Sc3BossState.y + c.muzzleY + c.fall, 1e-3) << i;
    }
  }
}

// The arms leave at their points; a diagonal one that leaves the field at
// the side flies on until its y passes the bottom.
TEST_F(Sc3FallingSets, ArmsFallStraightOrAtFortyFiveDegrees) {
  struct Case {
    const char* name;
    void (*spawn)();
    void (*move)();
    ShotRecord* records;
    float launchX, launchY, vx;
  } cases[] = {
      {"Sc3Valarm70A", Sc3Valarm70A_Spawn, Sc3Valarm70A_Move, Sc3Valarm70A, 190, 126, 0},
      {"Sc3Valarm71A", Sc3Valarm71A_Spawn, Sc3Valarm71A_Move, Sc3Valarm71A, 190, 150, -143},
      {"Sc3Valarm72A", Sc3Valarm72A_Spawn, Sc3Valarm72A_Move, Sc3Valarm72A, 190, 150, 143},
      {"Sc3Valarm73A", Sc3Valarm73A_Spawn, Sc3Valarm73A_Move, Sc3Valarm73A, 30, 66, 0},
      {"Sc3Valarm73B", Sc3Valarm73B_Spawn, Sc3Valarm73B_Move, Sc3Valarm73B, 410, 66, 0},
      {"Sc3Valarm74A", Sc3Valarm74A_Spawn, Sc3Valarm74A_Move, Sc3Valarm74A, 30, 90, -143},
      {"Sc3Valarm75A", Sc3Valarm75A_Spawn, Sc3Valarm75A_Move, Sc3Valarm75A, 30, 90, 143},
      {"Sc3Valarm74B", Sc3Valarm74B_Spawn, Sc3Valarm74B_Move, Sc3Valarm74B, 410, 90, -143},
      {"Sc3Valarm75B", Sc3Valarm75B_Spawn, Sc3Valarm75B_Move, Sc3Valarm75B, 410, 90, 143},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int call = 0; call < 10; ++call) c.spawn();
    ASSERT_EQ(c.records[0].active, 1);
    EXPECT_EQ(c.records[0].x, Sc3BossState.x + c.launchX);
    EXPECT_EQ(c.records[0].y, Sc3BossState.y + c.launchY);
    FrameDelta = 0.1f;
    c.move();
    FrameDelta = 0;
    EXPECT_NEAR(c.records[0].x, Sc3BossState.x + c.launchX + c.vx * 0.1f, 1e-3);
    EXPECT_NEAR(c.records[0].y, Sc3BossState.y + c.launchY + 14.3f, 1e-3);
    c.records[0].x = -300;
    c.records[0].y = BottomY(600) - 1;
    FrameDelta = 0.005f;
    c.move();
    EXPECT_EQ(c.records[0].active, 1) << "off the side, not yet below";
    c.move();
    FrameDelta = 0;
    EXPECT_EQ(c.records[0].active, 0);
  }
}

// Every record of Sc3Val405F is added onto the picture twenty times a
// frame.
TEST_F(Sc3FallingSets, GlowingPairsAreDrawnTwentyTimesAFrame) {
  const int x = FieldX(300), y = 300;
  qzDraw::Clear();
  for (int pass = 0; pass < 20; ++pass) qzDraw::BlitAdd(x, y, SpriteAssets::VAL405, 80, 0, 120, 40);
  const PixelGrid twenty = SnapshotBackBuffer();
  qzDraw::Clear();
  qzDraw::BlitAdd(x, y, SpriteAssets::VAL405, 80, 0, 120, 40);
  const PixelGrid once = SnapshotBackBuffer();
  ASSERT_NE(twenty.pixels, once.pixels) << "the cell does not saturate in one pass";
  Sc3Val405F[0].x = static_cast<float>(x);
  Sc3Val405F[0].y = y;
  qzDraw::Clear();
  Sc3Val405F_Draw();
  EXPECT_EQ(SnapshotBackBuffer().pixels, twenty.pixels);
}

}  // namespace

namespace {

// The three columns of a volley each show their own cell of VAL405: set A
// the cells at 160, 200 and 240, set B those at 80, 40 and 0.
TEST_F(Sc3FallingSets, ThreeShotColumnsShowTheirOwnCells) {
  struct Case {
    const char* name;
    void (*draw)();
    ShotRecord* records;
    int cells[3];  // left edges
  } cases[] = {
      {"Sc3Val405A", Sc3Val405A_Draw, Sc3Val405A, {160, 200, 240}},
      {"Sc3Val405B", Sc3Val405B_Draw, Sc3Val405B, {80, 40, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qzDraw::Clear();
    for (int k = 0; k < 3; ++k)
      qzDraw::Blit(FieldX(200) + 60 * k, 300, SpriteAssets::VAL405, c.cells[k], 0, c.cells[k] + 40, 40);
    const PixelGrid expected = SnapshotBackBuffer();
    for (int k = 0; k < 3; ++k) {
      c.records[k].x = static_cast<float>(FieldX(200) + 60 * k);
      c.records[k].y = 300;
    }
    qzDraw::Clear();
    c.draw();
    EXPECT_EQ(SnapshotBackBuffer().pixels, expected.pixels);
  }
}

}  // namespace
