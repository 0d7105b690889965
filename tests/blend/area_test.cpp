// Edge smoothing and box blur: blends whose pixels depend on their
// neighbours within the walked rectangle.
#include "blend_fixture.h"

using namespace blendtest;

namespace {

class Areas : public BlendTest {
 protected:
  // The 5-bit average of some pixels, at the 5-bit places.
  uint16_t Average(std::initializer_list<uint16_t> pixels) const {
    const int n = static_cast<int>(pixels.size());
    return ch.PerFive([&](int c) {
      int sum = 0;
      for (uint16_t p : pixels) sum += ch.Five(p, c);
      return sum / n;
    });
  }
};

// A: top-left corner, B: below it, C: all four neighbours opaque (Q),
// L: alone, '.': transparent.
//      x0 x1 x2 x3 x4 x5
//  y0   A  .  .  .  .  .
//  y1   B  .  .  .  .  .
//  y2   .  .  .  .  Q  .
//  y3   .  .  .  Q  C  Q
//  y4   .  L  .  .  Q  .
//  y5   .  .  .  .  .  .
TEST_P(Areas, SmoothEdgeAveragesWithTheBackBufferBesideTransparentNeighbours) {
  const uint16_t A = ch.FromNative(31, 3, 7), B = ch.FromNative(2, 40 % (ch.max[1] + 1), 30);
  const uint16_t C = ch.FromNative(17, 9, 21), L = ch.FromNative(31, ch.max[1], 31), Q = ch.FromNative(5, 5, 5);
  const char* rows[] = {"A.....", "B.....", "....Q.", "...QCQ", ".L..Q.", "......"};
  const int object = MakeObject(6, 6, [&](int x, int y) -> uint16_t {
    switch (rows[y][x]) {
      case 'A': return A;
      case 'B': return B;
      case 'C': return C;
      case 'L': return L;
      case 'Q': return Q;
      default: return 0;
    }
  });
  PaintBackground();
  const auto d = Snapshot(BackBuffer);
  const auto D = [&](int x, int y) { return At(d, 100 + x, 80 + y); };  // back buffer under picture pixel x, y
  ASSERT_EQ(qzDraw::BlitSmoothEdge(100, 80, object, 0, 0, 6, 6), 1);
  const auto got = Snapshot(BackBuffer);
  const auto G = [&](int x, int y) { return At(got, 100 + x, 80 + y); };

  EXPECT_EQ(G(0, 0), Average({A, D(1, 0)})) << "nothing left of or above the walked rectangle";
  EXPECT_EQ(G(0, 1), Average({B, D(1, 1), D(0, 2)}));
  EXPECT_EQ(G(3, 3), Average({Q, D(2, 3), D(3, 2), D(3, 4)}));
  EXPECT_EQ(G(4, 3), C) << "surrounded: the source unchanged, at full precision";
  EXPECT_EQ(G(1, 4), Average({L, D(0, 4), D(2, 4), D(1, 3), D(1, 5)}));
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x)
      if (rows[y][x] == '.') {
        EXPECT_EQ(G(x, y), D(x, y)) << "transparent at " << x << "," << y;
      }

  // Cut by the clip's left edge, L stands in the first drawn column: the
  // pixel left of it is no longer a neighbour.
  PaintBackground();
  ASSERT_EQ(qzDraw::BlitSmoothEdge(kClip.left - 1, 80, object, 0, 0, 6, 6), 1);
  const auto E = [&](int x, int y) { return At(d, kClip.left - 1 + x, 80 + y); };
  EXPECT_EQ(PixelAt(BackBuffer, kClip.left, 84), Average({L, E(2, 4), E(1, 3), E(1, 5)}));
  EXPECT_EQ(PixelAt(BackBuffer, kClip.left - 1, 80), E(0, 0));
}

TEST_P(Areas, BlurOfOneCopiesAtFiveBits) {
  PixelSource values(ch, 21);
  std::vector<uint16_t> pixels(10 * 8);
  for (uint16_t& p : pixels) p = values.Next();
  const int object = MakeObject(10, 8, [&](int x, int y) { return pixels[y * 10 + x]; });
  PaintBackground();
  const auto before = Snapshot(BackBuffer);
  ASSERT_EQ(qzDraw::BlitBlur(100, 80, 1, object, 0, 0, 10, 8), 1);
  auto want = before;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 10; ++x) {
      const uint16_t s = pixels[y * 10 + x];
      if (s != 0) want[(80 + y) * kScreenW + 100 + x] = Average({s});
    }
  EXPECT_EQ(FirstDifference(Snapshot(BackBuffer), want, kScreenW), "");
}

TEST_P(Areas, BlurBlocksMoveBackInsideAtTheFarEdges) {
  // a b c
  // d . e    '.' transparent: black inside a block, and not drawn itself
  // f g h
  const uint16_t p[9] = {ch.FromNative(31, 1, 0), ch.FromNative(0, 20, 31), ch.FromNative(7, 7, 7),
                         ch.FromNative(12, 0, 3), 0,                        ch.FromNative(31, ch.max[1], 31),
                         ch.FromNative(1, 2, 3),  ch.FromNative(30, 30, 30), ch.FromNative(9, 0, 18)};
  const int object = MakeObject(3, 3, [&](int x, int y) { return p[y * 3 + x]; });
  PaintBackground();
  const uint16_t under = PixelAt(BackBuffer, 101, 81);
  ASSERT_EQ(qzDraw::BlitBlur(100, 80, 2, object, 0, 0, 3, 3), 1);
  struct Block {
    int x, y, left, top;
  };
  const Block blocks[] = {{0, 0, 0, 0}, {1, 0, 1, 0}, {2, 0, 1, 0}, {0, 1, 0, 1},
                          {2, 1, 1, 1}, {0, 2, 0, 1}, {2, 2, 1, 1}};
  for (const Block& b : blocks) {
    const auto P = [&](int dx, int dy) { return p[(b.top + dy) * 3 + b.left + dx]; };
    EXPECT_EQ(PixelAt(BackBuffer, 100 + b.x, 80 + b.y), Average({P(0, 0), P(1, 0), P(0, 1), P(1, 1)}))
        << "pixel " << b.x << "," << b.y;
  }
  EXPECT_EQ(PixelAt(BackBuffer, 101, 81), under);
}

TEST_P(Areas, BlurBlockSizesOutsideTheRectangleAreTakenAsTheNearestThatFits) {
  PixelSource values(ch, 31);
  const int object = MakeObject(5, 3, [&](int, int) { return values.Next(); });
  struct Pair {
    int given, meant;
  };
  for (const Pair& pair : {Pair{0, 1}, Pair{-4, 1}, Pair{50, 3}}) {
    SCOPED_TRACE(pair.given);
    PaintBackground();
    ASSERT_EQ(qzDraw::BlitBlur(100, 80, pair.meant, object, 0, 0, 5, 3), 1);
    const auto want = Snapshot(BackBuffer);
    PaintBackground();
    ASSERT_EQ(qzDraw::BlitBlur(100, 80, pair.given, object, 0, 0, 5, 3), 1);
    EXPECT_EQ(FirstDifference(Snapshot(BackBuffer), want, kScreenW), "");
  }
}

TEST_P(Areas, ALargeBlurOfWhiteStaysWhite) {
  // 48 x 48 channel values of 31 sum to more than 16 bits hold.
  const uint16_t white = ch.White();
  const int object = MakeObject(48, 48, [&](int, int) { return white; });
  PaintBackground();
  ASSERT_EQ(qzDraw::BlitBlur(100, 80, 48, object, 0, 0, 48, 48), 1);
  for (int y = 80; y < 128; y += 7)
    for (int x = 100; x < 148; x += 7) ASSERT_EQ(PixelAt(BackBuffer, x, y), ch.FromFive(31, 31, 31)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, Areas, ::testing::Values(Layout::R5G6B5, Layout::R5G5B5), LayoutName);

}  // namespace
