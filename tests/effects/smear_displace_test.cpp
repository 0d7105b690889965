// The smear and displacement copies: where each direction repeats which
// column or row, the screen-edge fills, the copy that runs past the
// picture's own edge, and the back buffer moved by the picture's red.
#include <string>

#include "effects_fixture.h"

using namespace effecttest;

namespace {

// Fixture for a 16 x 12 picture placed at (100, 80); `pixels` keeps its contents so each test can
// build the screen it expects.
class Smear : public EffectTest {
 protected:
  static constexpr int kW = 16, kH = 12, kX = 100, kY = 80;
  void SetUp() override {
    EffectTest::SetUp();
    picture = MakePicture(kW, kH, 31, &pixels);
  }
  // Reads column i of row j from the row-major copy; for example, S(3, 2) is pixels[35].
  uint16_t S(int i, int j) const { return pixels[j * kW + i]; }
  int picture = 0;
  std::vector<uint16_t> pixels;
};

TEST_P(Smear, EachDirectionRepeatsColumnOrRowN) {
  struct Case {
    int direction, n;
  };
  // Each direction is tried with n at 0, at a value inside the picture, and at 40, which lies
  // beyond both the picture's width and its height.
  const Case cases[] = {{0, 0}, {0, 5}, {0, 40}, {1, 0}, {1, 4}, {1, 40}, {2, 0}, {2, 3}, {2, 40}, {3, 2}, {3, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE("direction " + std::to_string(c.direction) + " n " + std::to_string(c.n));
    PaintBackground();
    auto want = Snapshot(BackBuffer);
    // Zero picture pixels leave the background in place, unless evenZero is set; the fills beyond
    // the picture's left and top edges write zeros too.
    const auto put = [&](int x, int y, uint16_t p, bool evenZero) {
      if (p != 0 || evenZero) Ref(want, x, y) = p;
    };
    // A column or row n beyond the picture reads its last one.
    const int col = std::min(c.n, kW - 1), row = std::min(c.n, kH - 1);
    switch (c.direction) {
      case 0: {  // on to the clip's right edge, past the picture's, when n is in it
        // With n = 5, columns 0 to 5 copy themselves and every later column up to the clip edge
        // repeats column 5. With n = 40 the copy stops at the picture's edge, because min(x - kX,
        // 40) is just the column itself.
        const int end = c.n < kW ? kClip.right : kX + kW;
        for (int j = 0; j < kH; ++j)
          for (int x = kX; x < end; ++x) put(x, kY + j, S(std::min(x - kX, c.n), j), false);
        break;
      }
      case 1:
        for (int j = 0; j < kH; ++j) {
          // With n = 4, picture columns 0 to 4 all show column 4, and screen columns 0 to 99 of
          // that row repeat it.
          for (int i = 0; i < kW; ++i) put(kX + i, kY + j, i <= c.n ? S(col, j) : S(i, j), false);
          for (int x = 0; x < kX; ++x) put(x, kY + j, S(col, j), true);
        }
        break;
      case 2: {  // down to the clip's bottom edge likewise
        const int end = c.n < kH ? kClip.bottom : kY + kH;
        for (int y = kY; y < end; ++y)
          for (int i = 0; i < kW; ++i) put(kX + i, y, S(i, std::min(y - kY, c.n)), false);
        break;
      }
      case 3:
        // With n = 40, row is 11, so the whole picture and every screen row above it show the
        // picture's last row.
        for (int y = 0; y < kY; ++y)
          for (int i = 0; i < kW; ++i) put(kX + i, y, S(i, row), true);
        for (int j = 0; j < kH; ++j)
          for (int i = 0; i < kW; ++i) put(kX + i, kY + j, j <= c.n ? S(i, row) : S(i, j), false);
        break;
    }
    // A return of 1 means the copy ran; direction 3 with n = 40 checks the whole upward case.
    ASSERT_EQ(qzDraw::BlitSmear(kX, kY, c.direction, static_cast<uint16_t>(c.n), picture, 0, 0, kW, kH), 1);
    EXPECT_EQ(FirstDifference(Snapshot(BackBuffer), want, kScreenW), "");
  }
}

// Only each row's first pixel spreads right, up to the clip's right edge; where it is 0, the
// background stays.
TEST_P(Smear, RightWithNZeroPaintsEveryRowInItsFirstPixel) {
  PaintBackground();
  const auto before = Snapshot(BackBuffer);
  ASSERT_EQ(qzDraw::BlitSmear(kX, kY, 0, 0, picture, 0, 0, kW, kH), 1);
  const auto after = Snapshot(BackBuffer);
  for (int j = 0; j < kH; ++j)
    for (int x = kX; x < kClip.right; ++x)
      ASSERT_EQ(At(after, x, kY + j), S(0, j) != 0 ? S(0, j) : At(before, x, kY + j)) << x << "," << j;
  // Nothing beyond the clip rectangle.
  for (int j = 0; j < kH; ++j)
    for (int x = kClip.right; x < kScreenW; ++x) ASSERT_EQ(At(after, x, kY + j), At(before, x, kY + j));
}

// While a drawing context is held on the picture, and then on the back buffer, each blit must
// return 0 and leave the screen untouched.
TEST_P(Smear, LockFailuresChangeNothing) {
  PaintBackground();
  const auto before = Snapshot(BackBuffer);
  for (plat::Surface* held : {Obj(picture), BackBuffer}) {
    plat::DrawingContext* busy = plat::GetDrawingContext(held);
    for (int direction = 0; direction < 4; ++direction)
      EXPECT_EQ(qzDraw::BlitSmear(kX, kY, direction, 3, picture, 0, 0, kW, kH), 0);
    EXPECT_EQ(qzDraw::BlitDisplace(kX, kY, 1.0f, picture, 0, 0, kW, kH), 0);
    EXPECT_EQ(qzDraw::BlitGlow(kX, kY, 0, 0, 0, 0xFF, 1, picture, 0, 0, kW, kH), 0);
    plat::ReleaseDrawingContext(busy);
  }
  EXPECT_EQ(FirstDifference(Snapshot(BackBuffer), before, kScreenW), "");
}

// Each non-zero pixel copies the back buffer k rows below it, with k = red - lift (never below 0).
// k falls to 0 when the copy would read past the picture's last row.
TEST_P(Smear, DisplacementTakesThePixelFurtherDownByTheRedLevel) {
  // Red levels 0 to 15 across, one transparent column.
  const int w = 16, h = 20;
  const auto red = [](int i) { return i; };
  const int picture5 = MakeObject(w, h, [&](int i, int) {
    return i == 7 ? uint16_t{0} : ch.FromFive(red(i), 9, 3);
  });
  struct Case {
    float level;
    int lift;  // 31 - 31 x level, truncated
  };
  // At level 0.9 the lift is 3, so column 10 moves by 7 rows; at row 14, 7 >= 20 - 14, so that
  // pixel stays.
  for (const Case c : {Case{1.0f, 0}, Case{0.0f, 31}, Case{0.9f, 3}, Case{0.5f, 15}, Case{2.0f, 0}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    PaintBackground();
    const auto before = Snapshot(BackBuffer);
    auto want = before;
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) {
        if (i == 7) continue;
        int k = std::max(red(i) - c.lift, 0);
        if (k >= h - j) k = 0;
        // Values are read from `before`, so a pixel copies the original screen, not rows already
        // rewritten.
        Ref(want, kX + i, kY + j) = At(before, kX + i, kY + j + k);
      }
    ASSERT_EQ(qzDraw::BlitDisplace(kX, kY, c.level, picture5, 0, 0, w, h), 1);
    EXPECT_EQ(FirstDifference(Snapshot(BackBuffer), want, kScreenW), "");
  }
  // Level 1 with red 5 everywhere: moved up 5 rows but in the last 5.
  const int five = MakeObject(w, h, [&](int, int) { return ch.FromFive(5, 0, 0); });
  PaintBackground();
  const auto before = Snapshot(BackBuffer);
  ASSERT_EQ(qzDraw::BlitDisplace(kX, kY, 1.0f, five, 0, 0, w, h), 1);
  const auto after = Snapshot(BackBuffer);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      ASSERT_EQ(At(after, kX + i, kY + j), At(before, kX + i, kY + j + (j < h - 5 ? 5 : 0))) << i << "," << j;
}

// Every Smear test runs once for each of the two 16-bit pixel layouts.
INSTANTIATE_TEST_SUITE_P(BothLayouts, Smear, ::testing::Values(Layout::R5G6B5, Layout::R5G5B5), LayoutName);

}  // namespace
