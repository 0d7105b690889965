// Lines, rectangles, polygons, curves, pixels and the inverted rectangle on
// the back buffer, and the hand-out of its drawing context.
#include <set>
#include <utility>

#include "engine/qz_gdi.h"
#include "text/text_fixture.h"

using namespace texttest;

namespace {

using Points = std::set<std::pair<int, int>>;

// Every pixel of the back buffer that is not 0.
Points Drawn() {
  // Each pixel is a 16-bit value, so a row is pitch / 2 elements wide. Every pixel of every row is
  // read, and the lock taken here is always undone before the set is returned.
  Points p;
  plat::LockedSurface lock;
  EXPECT_EQ(plat::LockSurface(BackBuffer, &lock), plat::DisplayResult::Ok);
  for (int y = 0; y < lock.height; ++y)
    for (int x = 0; x < lock.width; ++x)
      if (lock.pixels[static_cast<size_t>(y) * (lock.pitch / 2) + x] != 0) p.insert({x, y});
  plat::UnlockSurface(BackBuffer);
  return p;
}

using GdiTest = TextTest;

}  // namespace

// A one-pixel line covers its first point but not its last. For example, (10,10) to (14,10) lights
// x 10 to 13, four pixels. The 6-by-2 row steps y after three pixels and again after five: 40-41
// at y 40, 42-44 at y 41, and 45 at y 42. A line from a point to itself draws nothing.
TEST_F(GdiTest, ThinLinesLeaveOutTheirLastPixel) {
  struct Row {
    int x1, y1, x2, y2;
    Points expected;
  };
  const Row rows[] = {
      {10, 10, 14, 10, {{10, 10}, {11, 10}, {12, 10}, {13, 10}}},
      {20, 13, 20, 10, {{20, 13}, {20, 12}, {20, 11}}},
      {30, 30, 33, 33, {{30, 30}, {31, 31}, {32, 32}}},
      {40, 40, 46, 42, {{40, 40}, {41, 40}, {42, 41}, {43, 41}, {44, 41}, {45, 42}}},
      {50, 50, 50, 50, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.x1);
    qzDraw::Clear();
    qzDraw::Line(r.x1, r.y1, r.x2, r.y2, kRed, 1);
    EXPECT_EQ(Drawn(), r.expected);
    // Whenever a line draws anything, its first point is drawn.
    EXPECT_EQ(PixelAt(BackBuffer, r.x1, r.y1), r.expected.empty() ? 0 : kRedPixel);
  }
}

// The ink box is half-open. A 5-wide pen reaches 2 pixels to each side of the line: rows 98 to 102
// and columns 98 to 122. So unlike a thin line, it covers the far end at x 120 as well.
TEST_F(GdiTest, WidePensAreRoundAndCoverBothEnds) {
  qzDraw::Line(100, 100, 120, 100, kRed, 5);
  const Ink ink = BackInk(kRedPixel);
  EXPECT_EQ(ink.ofColour, ink.count);
  EXPECT_EQ(ink.left, 98);
  EXPECT_EQ(ink.right, 123);
  EXPECT_EQ(ink.top, 98);
  EXPECT_EQ(ink.bottom, 103);
  EXPECT_EQ(PixelAt(BackBuffer, 98, 98), 0) << "round end";
}

// The right and bottom corners are exclusive: 10..15 by 20..24 is 6 by 5 pixels. The outermost of
// those are the red frame and the rest is white. The loop checks one pixel past each side so that
// nothing spills over.
TEST_F(GdiTest, RectangleFillsInsideItsPenFrame) {
  qzDraw::Rectangle(10, 20, 16, 25, kWhite, kRed, 1);
  for (int y = 19; y <= 25; ++y)
    for (int x = 9; x <= 16; ++x) {
      SCOPED_TRACE(testing::Message() << x << "," << y);
      const bool inside = x >= 10 && x < 16 && y >= 20 && y < 25;
      const bool frame = inside && (x == 10 || x == 15 || y == 20 || y == 24);
      EXPECT_EQ(PixelAt(BackBuffer, x, y), frame ? kRedPixel : inside ? kWhitePixel : 0);
    }
  // Corners given the other way round make the same rectangle.
  qzDraw::Clear();
  // Rectangle 30 is the same 6-by-5 area with its corners swapped.
  qzDraw::Rectangle(16, 25, 10, 20, kWhite, kRed, 1);
  EXPECT_EQ(Drawn().size(), 30u);
}

// The last argument chooses the fill. With 0 the 16-pixel sides give an outline of 64 pixels and
// an empty inside. With 2 the inside is hatched and nothing is painted between the hatch lines.
// With 1 the gaps get the grey brush colour.
TEST_F(GdiTest, PolygonOutlineOnlyOrHatchedOverTransparentOrPaintedGaps) {
  const GdiPoint square[4] = {{40, 40}, {56, 40}, {56, 56}, {40, 56}};
  const uint16_t greyPixel = plat::ColorToPixel(0x808080, plat::Masks565);
  qzDraw::Polygon(square, 4, kRed, 0x808080, 1, 0);
  EXPECT_EQ(Drawn().size(), 64u) << "the outline alone";
  EXPECT_EQ(PixelAt(BackBuffer, 48, 48), 0);

  qzDraw::Clear();
  qzDraw::Polygon(square, 4, kRed, 0x808080, 1, 2);
  // Hatch lines run along both diagonals every 8 pixels; the gaps show what
  // was there.
  EXPECT_EQ(PixelAt(BackBuffer, 48, 48), kRedPixel);  // x + y = 96
  EXPECT_EQ(PixelAt(BackBuffer, 43, 45), kRedPixel);  // x - y = -2... and x + y = 88
  EXPECT_EQ(PixelAt(BackBuffer, 44, 44), kRedPixel);  // x - y = 0
  // The sum 92 and the difference -2 are not multiples of 8, so (45,47) falls in a gap.
  EXPECT_EQ(PixelAt(BackBuffer, 45, 47), 0);
  EXPECT_EQ(BackInk(greyPixel).ofColour, 0);

  qzDraw::Clear();
  qzDraw::Polygon(square, 4, kRed, 0x808080, 1, 1);
  EXPECT_EQ(PixelAt(BackBuffer, 48, 48), kRedPixel);
  EXPECT_EQ(PixelAt(BackBuffer, 45, 47), greyPixel);
  // With a filled inside, columns and rows 40 to 56 are covered inclusively: 17 by 17, or 289
  // pixels.
  EXPECT_EQ(Drawn().size(), 17u * 17u - 0u) << "inside and outline, nothing past them";
}

// A curve takes 3n+1 points. Four or seven draw, but five draw nothing at all.
TEST_F(GdiTest, BezierRunsFromItsFirstToItsLastPointAndNeedsThreeNPlusOne) {
  const GdiPoint straight[4] = {{10, 100}, {20, 100}, {30, 100}, {40, 100}};
  qzDraw::Bezier(straight, 4, kRed, 1);
  const Ink ink = BackInk(kRedPixel);
  EXPECT_EQ(ink.left, 10);
  EXPECT_EQ(ink.top, 100);
  EXPECT_EQ(ink.bottom, 101);
  EXPECT_GE(ink.right, 40);
  const GdiPoint arch[7] = {{100, 200}, {100, 150}, {200, 150}, {200, 200}, {200, 250}, {300, 250}, {300, 200}};
  qzDraw::Clear();
  qzDraw::Bezier(arch, 7, kRed, 1);
  const Ink curve = BackInk(kRedPixel);
  EXPECT_EQ(curve.left, 100);
  // The first arch's midpoint is 200/8 + 3*150/8 + 3*150/8 + 200/8 = 162.5. That is 37.5 above its
  // ends, or 3/4 of the 50 to the control points.
  EXPECT_NEAR(curve.top, 163, 1);  // the first arch's top: 3/4 of the way to its control points
  EXPECT_NEAR(curve.bottom, 238, 1);
  qzDraw::Clear();
  qzDraw::Bezier(arch, 5, kRed, 1);
  EXPECT_TRUE(Drawn().empty());
}

// The rectangle is half-open: x 5..8 and y 6..7 have all 16 bits flipped. The ring one pixel
// around them keeps its pattern.
TEST_F(GdiTest, InvertRectFlipsEveryChannelInsideOnly) {
  Paint(BackBuffer, [](int x, int y) { return static_cast<uint16_t>(0x1234 + x * 7 + y * 131); });
  qzDraw::InvertRect(5, 6, 9, 8);
  for (int y = 5; y <= 8; ++y)
    for (int x = 4; x <= 9; ++x) {
      const uint16_t before = static_cast<uint16_t>(0x1234 + x * 7 + y * 131);
      const bool inside = x >= 5 && x < 9 && y >= 6 && y < 8;
      EXPECT_EQ(PixelAt(BackBuffer, x, y), inside ? static_cast<uint16_t>(~before) : before) << x << "," << y;
    }
}

// Colours are given as 0xBBGGRR. 248, 160 and 48 fit the 5:6:5 channels exactly, so they read back
// unchanged.
TEST_F(GdiTest, PixelsGoInAndComeOutByChannel) {
  qzDraw::SetPixel(7, 9, 0x30A0F8);  // red 248, green 160, blue 48
  EXPECT_EQ(PixelAt(BackBuffer, 7, 9), plat::ColorToPixel(0x30A0F8, plat::Masks565));
  int r = -1, g = -1, b = -1;
  qzDraw::GetPixel(7, 9, &r, &g, &b);
  EXPECT_EQ(r, 248);
  EXPECT_EQ(g, 160);
  EXPECT_EQ(b, 48);
  qzDraw::GetPixel(-1, 0, &r, &g, &b);
  EXPECT_EQ(r + g + b, 3 * 255) << "outside the surface reads as the invalid colour";
}

// The clip rectangle leaves shape drawing alone: both the line and the rectangle land outside
// 180..620.
TEST_F(GdiTest, ShapesReachPastTheClipRectangle) {
  qzDraw::SetClip(180, 0, 620, 600);
  qzDraw::Line(0, 300, 800, 300, kRed, 1);
  qzDraw::Rectangle(700, 10, 720, 20, kWhite, kRed, 1);
  EXPECT_EQ(PixelAt(BackBuffer, 10, 300), kRedPixel);
  EXPECT_EQ(PixelAt(BackBuffer, 799, 300), kRedPixel);
  EXPECT_EQ(PixelAt(BackBuffer, 710, 15), kWhitePixel);
}

// A return of 0 means the context was handed out. While it is out, drawing through it works, but
// qzDraw drawing and surface locks fail. A second hand-out is refused, and giving back twice fails
// the second time.
TEST_F(GdiTest, TheHandedOutContextHoldsTheBackBufferUntilGivenBack) {
  EXPECT_EQ(qzDraw::GetBackBufferDC(), 0);
  ASSERT_NE(BackBufferDC, nullptr);
  plat::SetPixelColor(BackBufferDC, 3, 3, kRed);
  qzDraw::SetPixel(4, 4, kRed);  // the surface is busy: nothing drawn
  plat::LockedSurface lock;
  EXPECT_NE(plat::LockSurface(BackBuffer, &lock), plat::DisplayResult::Ok);
  EXPECT_NE(qzDraw::GetBackBufferDC(), 0) << "one context at a time";
  EXPECT_EQ(qzDraw::ReleaseBackBufferDC(), 0);
  EXPECT_EQ(PixelAt(BackBuffer, 3, 3), kRedPixel);
  EXPECT_EQ(PixelAt(BackBuffer, 4, 4), 0);
  EXPECT_NE(qzDraw::ReleaseBackBufferDC(), 0);
}
