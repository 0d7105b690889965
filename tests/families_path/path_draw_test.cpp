// What the path families and the spinners draw: the body cells chosen by
// the path timer (two at a shared end, none past 100), the spinners' turn
// by 7 degrees a drawn frame, parked slots included, explosions in place
// of bodies, and the stops of the explosions by mode.
#include <vector>

#include "engine/qz_draw.h"
#include "engine/qz_rotate.h"
#include "game/sprite_assets.h"
#include "path_test_support.h"
#include "support/game_fixture.h"

namespace pathtest {
namespace {

class PathDraw : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    ResetPathWorld();
    qzDraw::SetClip(ScreenLayout.fieldLeft, 0, ScreenLayout.fieldRight, ScreenLayout.screenHeight);
  }
  void TearDown() override {
    AdditiveEffects = 1;
    GameFixture::TearDown();
  }
  static std::vector<uint16_t> Region(int left, int top, int size) {
    std::vector<uint16_t> out;
    plat::LockedSurface lock;
    EXPECT_EQ(plat::LockSurface(BackBuffer, &lock), plat::DisplayResult::Ok);
    for (int y = top; y < top + size; ++y)
      for (int x = left; x < left + size; ++x) out.push_back(lock.pixels[static_cast<size_t>(y) * (lock.pitch / 2) + x]);
    plat::UnlockSurface(BackBuffer);
    return out;
  }
  static std::vector<uint16_t> Blank(int size) { return std::vector<uint16_t>(size * size, 0); }
};

// Cells by timer: A families forward, B families backward; at 10 both
// cells 0 and 1 show, the second on top; free slots are drawn as well.
TEST_F(PathDraw, BodyCellsFollowThePathTimer) {
  struct Case {
    void (*draw)();
    EnemyRecord* table;
    int picture;
    float timer;
    std::vector<int> cells;
  } cases[] = {
      {Szak30A_Draw, Szak30A, SpriteAssets::SZAK30, 5, {0}},
      {Szak30A_Draw, Szak30A, SpriteAssets::SZAK30, 10, {0, 1}},
      {Szak31A_Draw, Szak31A, SpriteAssets::SZAK31, 10.5f, {1}},
      {Szak32A_Draw, Szak32A, SpriteAssets::SZAK32, 70, {4}},
      {Szak30B_Draw, Szak30B, SpriteAssets::SZAK30, 5, {4}},
      {Szak33B_Draw, Szak33B, SpriteAssets::SZAK33, 30, {2, 1}},
      {Szak31B_Draw, Szak31B, SpriteAssets::SZAK31, 100.5f, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timer);
    qzDraw::Clear();
    for (int cell : c.cells) qzDraw::Blit(300, 200, c.picture, 100 * cell, 0, 100 * cell + 100, 100);
    std::vector<uint16_t> expected = Region(300, 200, 100);
    qzDraw::Clear();
    c.table[2].active = 0;  // a free slot inside the field is drawn all the same
    c.table[2].x = 300.9f;
    c.table[2].y = 200.9f;
    c.table[2].pathTimer = c.timer;
    c.draw();
    EXPECT_EQ(Region(300, 200, 100), expected);
    if (!c.cells.empty()) {
      EXPECT_NE(expected, Blank(100)) << "the cell shows something";
    }
  }
}

// The spinner turns by 7 degrees on each drawn frame, from 357 back to 0,
// parked or not, and an exploding slot neither shows its body nor turns.
TEST_F(PathDraw, SpinnersTurnSevenDegreesEveryDrawnFrame) {
  Szak41B[0].x = 300.5f;
  Szak41B[0].y = 200.5f;
  Szak41B[0].active = 1;
  Szak41B[0].angle = 350;
  qzDraw::Clear();
  qzDraw::BlitRotate(300, 200, 419, 319, 350, SpriteAssets::SZAK41, 0, 0, 119, 119);
  std::vector<uint16_t> expected = Region(300, 200, 119);
  EXPECT_NE(expected, Blank(119));
  qzDraw::Clear();
  Szak41B_Draw();
  EXPECT_EQ(Region(300, 200, 119), expected);
  EXPECT_EQ(Szak41B[0].angle, 357);
  Szak41B_Draw();
  EXPECT_EQ(Szak41B[0].angle, 0);
  EXPECT_EQ(Szak41B[3].angle, 14) << "parked slots turn too";

  Szak41B[0].dying = 1;
  Szak41B[0].vx = 50;
  Szak41B[0].vy = 60;
  Szak41B_Draw();
  EXPECT_EQ(Szak41B[0].angle, 0);
  EXPECT_EQ(Szak41B[0].explodeFrame, 1);
  EXPECT_EQ(Szak41B[0].vx, 0) << "additive mode stops the spinner";
  EXPECT_EQ(Szak41B[0].vy, 0);

  // Keyed mode: it drifts on; freed by leaving the field, it stops
  // exploding and its body is drawn again, turning.
  AdditiveEffects = 0;
  Szak41B[0].vx = 50;
  Szak41B_Draw();
  EXPECT_EQ(Szak41B[0].vx, 50);
  Szak41B[0].active = 0;
  Szak41B_Draw();
  EXPECT_EQ(Szak41B[0].explodeFrame, 2);
  EXPECT_EQ(Szak41B[0].angle, 7);
}

// A lock mark shows only on a live marked slot, at (30, 30) from its corner;
// the end of an explosion puts the mark at rest.
TEST_F(PathDraw, SpinnerLockMarksFollowLiveMarkedSlots) {
  Szak40A[1].active = 1;
  Szak40A[1].x = 300;
  Szak40A[1].y = 200;
  Szak40ALockOnTargets[1].locked = 1;
  Szak40A_Draw();
  EXPECT_EQ(Szak40ALockOnTargets[1].x, 330);
  EXPECT_EQ(Szak40ALockOnTargets[1].y, 230);
  Szak40A[1].dying = 1;
  for (int i = 0; i < 16; ++i) Szak40A_Draw();
  EXPECT_EQ(Szak40A[1].active, 0);
  EXPECT_EQ(Szak40A[1].x, -500);
  EXPECT_EQ(Szak40ALockOnTargets[1].locked, 0);
  EXPECT_EQ(Szak40ALockOnTargets[1].x, 290);
  EXPECT_EQ(Szak40ALockOnTargets[1].y, 0);
}

// The A families stop where they are hit in both modes, the B families in
// the additive mode only; an exploding A family keeps firing in its phase.
TEST_F(PathDraw, ExplosionsStopByFamilyAndMode) {
  struct Case {
    void (*draw)();
    EnemyRecord* table;
    int additive;
    bool stops;
  } cases[] = {
      {Szak31A_Draw, Szak31A, 1, true},  {Szak31A_Draw, Szak31A, 0, true},
      {Szak30B_Draw, Szak30B, 1, true},  {Szak30B_Draw, Szak30B, 0, false},
      {Szak33B_Draw, Szak33B, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.additive);
    ResetPathWorld();
    AdditiveEffects = c.additive;
    c.table[0] = EnemyRecord{};
    c.table[0].active = 1;
    c.table[0].dying = 1;
    c.table[0].x = 300;
    c.table[0].y = 200;
    c.table[0].vx = 40;
    c.table[0].vy = 30;
    c.draw();
    EXPECT_EQ(c.table[0].vx, c.stops ? 0 : 40);
    EXPECT_EQ(c.table[0].explodeFrame, 1);
  }
  ResetPathWorld();
  Szak30A[0] = EnemyRecord{};
  Szak30A[0].active = 1;
  Szak30A[0].dying = 1;
  Szak30A[0].pathTimer = 15;
  Szak30A[0].x = 300;
  Szak30A[0].y = 100;
  FrameDelta = 1.0f / 60;
  Szak30A_Move();
  Szak30A_Draw();
  Szak30A_Move();
  EXPECT_EQ(Szak30A[0].x, 300) << "the phase speeds are stopped by every explosion frame";
  EXPECT_NEAR(Szak30A[0].pathTimer, 15 + 2 * 25.0f / 60, 1e-4f) << "its path time runs on";
  EXPECT_EQ(ActiveCount(Szak30AVal20241A, 4), 4);
}

}  // namespace
}  // namespace pathtest
