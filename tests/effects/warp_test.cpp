// The polar texture map: table cells worked out by hand for the plain kinds,
// every kind and centre motion giving coordinates inside the texture (the
// centre too, where the distance is 0), refused sizes, and the drawing with
// scrolls of either sign, unkeyed, unclipped but kept on the back buffer.
#include <cmath>
#include <numbers>
#include <string>

#include "effects_fixture.h"

using namespace effecttest;

namespace {

class Warp : public EffectTest {};

const WarpCell& Cell(int row, int column) { return WarpTable.cells[row * WarpTable.gridWidth + column]; }

TEST_P(Warp, AngleGivesTheColumnAndDistanceTheRow) {
  ASSERT_EQ(qzDraw::BuildWarpTable(256, 128, 64, 48, -1, -1, -1, 0, 0, 0), 1);
  EXPECT_EQ(WarpTable.textureWidth, 256);
  EXPECT_EQ(WarpTable.textureHeight, 128);
  EXPECT_EQ(WarpTable.gridWidth, 64);
  EXPECT_EQ(WarpTable.gridHeight, 48);
  // Centre (32, 24) = the grid's middle; divisor 8.
  const double T = 128 / (2 * std::tan(std::numbers::pi / 8 / 2));
  // 8 cells from the centre, where the centre is 40 from the grid's corner:
  // v = trunc(T / 32 x (40 - 8) / 8).
  const int v = static_cast<int>(std::trunc(T / 32 * 32 / 8)) % 128;
  struct Case {
    int row, column, u;
  };
  const Case cases[] = {{24, 40, 0}, {32, 32, 64}, {24, 24, 128}, {16, 32, 192}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.column));
    EXPECT_EQ(Cell(c.row, c.column).u, c.u);
    EXPECT_EQ(Cell(c.row, c.column).v, v);
  }
  // At the centre the distance is 0: the cell takes the texture's corner.
  EXPECT_EQ(Cell(24, 32).u, 0);
  EXPECT_EQ(Cell(24, 32).v, 0);

  // Distance kind 1 (the larger offset) and depth kind 3 (T over it) on the
  // diagonal 5 cells out: u is the eighth turn, v = trunc(T / 5 x (40 - 5) / 5).
  ASSERT_EQ(qzDraw::BuildWarpTable(256, 128, 64, 48, -1, -1, -1, 0, 1, 3), 1);
  EXPECT_EQ(Cell(29, 37).u, 32);
  EXPECT_EQ(Cell(29, 37).v, static_cast<int>(std::trunc(T / 5 * 35 / 5)) % 128);
}

TEST_P(Warp, EveryKindAndMotionStaysInsideTheTexture) {
  for (int motion = 0; motion <= 4; ++motion)
    for (int distance = 0; distance <= 6; ++distance)
      for (int depth = 0; depth <= 5; ++depth) {
        SCOPED_TRACE(std::to_string(motion) + " " + std::to_string(distance) + " " + std::to_string(depth));
        ASSERT_EQ(qzDraw::BuildWarpTable(100, 60, 41, 33, -1, -1, 3, motion, distance, depth), 1);
        for (int i = 0; i < 41 * 33; ++i) {
          const WarpCell& c = WarpTable.cells[i];
          ASSERT_TRUE(c.u >= 0 && c.u < 100 && c.v >= 0 && c.v < 60) << i << ": " << c.u << "," << c.v;
        }
      }
  // A centre given outside the grid, and a divisor below 2.
  ASSERT_EQ(qzDraw::BuildWarpTable(64, 64, 20, 20, -30, 90, 0, 0, 0, 4), 1);
  for (int i = 0; i < 400; ++i) ASSERT_TRUE(WarpTable.cells[i].u < 64 && WarpTable.cells[i].v < 64);
}

TEST_P(Warp, SizesTheTableCannotHoldAreRefused) {
  struct Case {
    const char* name;
    int tw, th, gw, gh, distance, depth;
  };
  const Case cases[] = {
      {"grid beyond 640 x 480 cells", 64, 64, 641, 480, 0, 0}, {"negative grid", 64, 64, -4, 10, 0, 0},
      {"texture width 0", 0, 64, 10, 10, 0, 0},              {"texture too high for the cells", 64, 40000, 10, 10, 0, 0},
      {"unknown distance kind", 64, 64, 10, 10, 7, 0},       {"unknown depth kind", 64, 64, 10, 10, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(qzDraw::BuildWarpTable(32, 32, 8, 8, -1, -1, -1, 0, 0, 0), 1);
    EXPECT_EQ(qzDraw::BuildWarpTable(c.tw, c.th, c.gw, c.gh, -1, -1, -1, 0, c.distance, c.depth), 0);
    EXPECT_EQ(WarpTable.gridWidth * WarpTable.gridHeight, 0);
    // An empty table draws nothing.
    PaintBackground();
    const auto before = Snapshot(BackBuffer);
    EXPECT_EQ(qzDraw::BlitWarpTable(10, 10, 0, 0, WorkObject), 1);
    EXPECT_EQ(FirstDifference(Snapshot(BackBuffer), before, kScreenW), "");
  }
  EXPECT_EQ(qzDraw::BuildWarpTable(8, 8, 640, 480, -1, -1, -1, 0, 0, 0), 1);
}

TEST_P(Warp, DrawsTheTextureThroughTheTableWithWrappingScrolls) {
  std::vector<uint16_t> texture;
  const int object = MakePicture(64, 32, 41, &texture);  // zeros are drawn too
  ASSERT_EQ(qzDraw::BuildWarpTable(64, 32, 48, 30, -1, -1, -1, 0, 0, 0), 1);
  struct Case {
    int x, y, su, sv;
  };
  // Outside the clip rectangle (not clipped), negative and large scrolls,
  // and a grid hanging over the back buffer's right and bottom edges.
  const Case cases[] = {{10, 5, 0, 0}, {100, 60, 5, 300}, {30, 150, -3, -70}, {kScreenW - 20, kScreenH - 10, 7, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    PaintBackground();
    auto want = Snapshot(BackBuffer);
    for (int r = 0; r < 30; ++r)
      for (int col = 0; col < 48; ++col) {
        if (c.x + col >= kScreenW || c.y + r >= kScreenH) continue;
        const int u = ((Cell(r, col).u + c.su) % 64 + 64) % 64, v = ((Cell(r, col).v + c.sv) % 32 + 32) % 32;
        Ref(want, c.x + col, c.y + r) = texture[v * 64 + u];
      }
    ASSERT_EQ(qzDraw::BlitWarpTable(c.x, c.y, c.su, c.sv, object), 1);
    EXPECT_EQ(FirstDifference(Snapshot(BackBuffer), want, kScreenW), "");
  }
  // A picture smaller than the texture: what lies beyond it is not drawn.
  const int small = MakeObject(16, 8, [](int x, int y) { return static_cast<uint16_t>(0x100 + x + y * 16); });
  PaintBackground();
  const auto before = Snapshot(BackBuffer);
  ASSERT_EQ(qzDraw::BlitWarpTable(100, 100, 0, 0, small), 1);
  const auto after = Snapshot(BackBuffer);
  for (int r = 0; r < 30; ++r)
    for (int col = 0; col < 48; ++col) {
      const WarpCell& cell = Cell(r, col);
      const bool onPicture = cell.u < 16 && cell.v < 8;
      ASSERT_EQ(At(after, 100 + col, 100 + r), onPicture ? 0x100 + cell.u + cell.v * 16 : At(before, 100 + col, 100 + r));
    }
  // A lock that fails.
  plat::DrawingContext* busy = plat::GetDrawingContext(BackBuffer);
  EXPECT_EQ(qzDraw::BlitWarpTable(100, 100, 0, 0, object), 0);
  plat::ReleaseDrawingContext(busy);
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, Warp, ::testing::Values(Layout::R5G6B5, Layout::R5G5B5), LayoutName);

}  // namespace
