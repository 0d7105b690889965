// The in-place effects on the back buffer: flame and blur against their
// definitions (in their own reading order), flat colours left as they are,
// noise from the table at the effect's own position, the disk mosaic, the
// 2x and 4x enlargements, regions reaching off the back buffer, and lock
// failures.
#include <cmath>
#include <string>

#include "effects_fixture.h"
#include "engine/qz_random.h"

using namespace effecttest;

namespace {

// The effects are checked against models rebuilt here per 5-bit channel, and every test runs in
// both pixel layouts.
class InPlace : public EffectTest {
 protected:
  // The average of four pixels per 5-bit channel, lowered in faded channels.
  uint16_t Average(uint16_t a, uint16_t b, uint16_t c, uint16_t d, const bool fade[3]) const {
    // PerFive builds a pixel from one value per channel. The sum of four is shifted right two
    // places, rounding down, and a faded channel then loses one unless already 0: 10, 11, 12 and
    // 13 give 46 >> 2 = 11, faded 10.
    return ch.PerFive([&](int n) {
      int v = (ch.Five(a, n) + ch.Five(b, n) + ch.Five(c, n) + ch.Five(d, n)) >> 2;
      return fade[n] && v > 0 ? v - 1 : v;
    });
  }
  // The flame over `shot`, from position `position` and run counter 0.
  void FlameModel(std::vector<uint16_t>& s, int x, int y, int w, int h, const bool fade[3], int position) const {
    // The run counter starts at 0 for each model pass; the position is the table index whose value
    // ends the current run.
    int run = 0;
    // Only the interior is walked, top row first, so the rows read below a pixel have not been
    // rewritten yet.
    for (int r = 1; r <= h - 2; ++r)
      for (int c = 1; c <= w - 2; ++c) {
        uint16_t& above = Ref(s, x + c, y + r);
        ++run;
        // While the run stays under the noise value the pixel becomes the average of itself and
        // the pixels below-left, below-right and two below; when the run reaches it the pixel is
        // copied from straight below, the run restarts and the next table value is used. With
        // noise 2 the first pixel is averaged and the second copied.
        if (run < Noise(position)) {
          above = Average(Ref(s, x + c - 1, y + r + 1), Ref(s, x + c + 1, y + r + 1), above, Ref(s, x + c, y + r + 2),
                          fade);
        } else {
          above = Ref(s, x + c, y + r + 1);
          run = 0;
          ++position;
        }
      }
  }
};

TEST_P(InPlace, FlameAndBlurFollowTheirReadingOrder) {
  const bool none[3] = {false, false, false};
  const bool redBlue[3] = {true, false, true};
  // Plain Flame and Blur first, then the fading forms with red and blue lowered, as FlameFade(1,
  // 0, 1, ...) asks.
  for (const bool* fade : {none, redBlue}) {
    SCOPED_TRACE(fade[0] ? "fading" : "plain");
    PaintBackground();
    auto want = Snapshot(BackBuffer);
    FlameModel(want, 90, 70, 40, 30, fade, 100);
    if (fade[0]) {
      // Each form reads the table at its own position, so only the one in use is set to the
      // model's 100.
      EffectNoise.flameFadePosition = 100;
      ASSERT_EQ(qzDraw::FlameFade(1, 0, 1, 90, 70, 40, 30), 1);
    } else {
      EffectNoise.flamePosition = 100;
      ASSERT_EQ(qzDraw::Flame(90, 70, 40, 30), 1);
    }
    EXPECT_EQ(FirstDifference(Snapshot(BackBuffer), want, kScreenW), "");

    PaintBackground();
    want = Snapshot(BackBuffer);
    // The blur model rewrites in the effect's row-major order, so the left and upper neighbours it
    // reads are already blurred while the right and lower ones are not.
    for (int r = 1; r <= 28; ++r)
      for (int c = 1; c <= 38; ++c) {
        const int X = 90 + c, Y = 70 + r;
        Ref(want, X, Y) = Average(Ref(want, X - 1, Y), Ref(want, X + 1, Y), Ref(want, X, Y - 1), Ref(want, X, Y + 1), fade);
      }
    ASSERT_EQ(fade[0] ? qzDraw::BlurFade(1, 0, 1, 90, 70, 40, 30) : qzDraw::Blur(90, 70, 40, 30), 1);
    EXPECT_EQ(FirstDifference(Snapshot(BackBuffer), want, kScreenW), "");
  }
}

TEST_P(InPlace, FlameKeepsItsPositionAndRunFromCallToCall) {
  // Two calls over 10 x 4 (16 walked pixels each) end where one model run
  // over the same pixels twice ends.
  PaintBackground();
  // Counts only: an averaged pixel lengthens the run, a copied one resets it and moves the
  // position. A 10 x 4 region has 8 x 2 = 16 interior pixels, and the model runs across both calls
  // without restarting because the effect keeps its state.
  int copies = 0, run = 0;
  for (int call = 0; call < 2; ++call)
    for (int i = 0; i < 16; ++i)
      if (++run >= Noise(copies)) {
        run = 0;
        ++copies;
      }
  ASSERT_EQ(qzDraw::Flame(50, 50, 10, 4), 1);
  ASSERT_EQ(qzDraw::Flame(50, 50, 10, 4), 1);
  EXPECT_EQ(EffectNoise.flamePosition, copies);
  EXPECT_EQ(EffectNoise.flameRun, run);
  EXPECT_EQ(EffectNoise.flameFadePosition, 0);  // its own position, untouched
}

TEST_P(InPlace, FlatColourStaysApartFromFivebitPrecision) {
  // An odd 6-bit green shows the lost bit in 5:6:5.
  const uint16_t flat = ch.FromNative(21, ch.wideGreen ? 43 : 21, 9);
  const uint16_t flat5 = Five(flat);
  for (int effect = 0; effect < 2; ++effect) {
    Paint(BackBuffer, [&](int, int) { return flat; });
    ASSERT_EQ(effect == 0 ? qzDraw::Flame(80, 60, 50, 40) : qzDraw::Blur(80, 60, 50, 40), 1);
    const auto after = Snapshot(BackBuffer);
    for (int y = 0; y < kScreenH; ++y)
      for (int x = 0; x < kScreenW; ++x) {
        // The interior of the 50 x 40 region at 80, 60; its border and everything outside stay as
        // painted.
        const bool walked = x >= 81 && x < 129 && y >= 61 && y < 99;
        const uint16_t p = At(after, x, y);
        if (!walked) {
          ASSERT_EQ(p, flat) << x << "," << y;
        } else if (effect == 1) {
          ASSERT_EQ(p, flat5) << x << "," << y;  // every pixel averaged
        } else {
          // Flame copies some pixels from the unwritten row below, keeping the flat value, and
          // averages the rest, so either value is right.
          ASSERT_TRUE(p == flat || p == flat5) << x << "," << y;
        }
      }
  }
}

TEST_P(InPlace, NoiseAddsTableValuesShiftedAndSaturates) {
  struct Case {
    int shift;
    bool add[3];
  };
  // Each case is a shift and the channels that get noise; all three go to Noise, the others to
  // NoiseRGB, which keeps a position of its own.
  const Case cases[] = {{0, {true, true, true}}, {3, {true, true, true}}, {2, {false, true, false}}, {4, {true, false, true}}};
  // The cases run over the table's end, where the position jumps to a
  // random place among the first thousand: the generator's next draw.
  qzRandom::Seed(77);
  const int jump = qzRandom::Next() % 1000;
  // Reseeded so the effect's own draw repeats the value just read.
  qzRandom::Seed(77);
  // The cases walk 8 pixels each from 9990, carried over, so the second case crosses the end once
  // and the 32 pixels never need a second jump.
  int position = 9990;
  for (const Case& c : cases) {
    SCOPED_TRACE("shift " + std::to_string(c.shift));
    PaintBackground();
    auto want = Snapshot(BackBuffer);
    const bool all = c.add[0] && c.add[1] && c.add[2];
    int p = position;
    for (int r = 0; r < 4; ++r)
      for (int col = 0; col < 2; ++col) {
        uint16_t& px = Ref(want, 200 + col, 150 + r);
        // The table value raised by the shift is added to each chosen channel and capped at 31:
        // value 2 with shift 3 adds 16, so 20 becomes 31.
        const int k = Noise(p) << c.shift;
        px = ch.PerFive([&](int n) { return c.add[n] ? std::min(ch.Five(px, n) + k, 31) : ch.Five(px, n); });
        if (++p == 10000) p = jump;
      }
    if (all) {
      EffectNoise.noisePosition = position;
      ASSERT_EQ(qzDraw::Noise(c.shift, 200, 150, 2, 4), 1);
    } else {
      EffectNoise.noiseRGBPosition = position;
      ASSERT_EQ(qzDraw::NoiseRGB(c.add[0], c.add[1], c.add[2], c.shift, 200, 150, 2, 4), 1);
    }
    EXPECT_EQ(FirstDifference(Snapshot(BackBuffer), want, kScreenW), "");
    // The effect's position ends where the model's did, wrap included.
    EXPECT_EQ(all ? EffectNoise.noisePosition : EffectNoise.noiseRGBPosition, p);
    position = p;
  }
}

TEST_P(InPlace, NoiseRaisesEachChannelByATableStep) {
  // Shift 0 adds 0, 1 or 2; shift 3 adds 0, 8 or 16; never beyond 31.
  for (int shift : {0, 3}) {
    PaintBackground();
    const auto before = Snapshot(BackBuffer);
    ASSERT_EQ(qzDraw::Noise(shift, 0, 0, kScreenW, kScreenH), 1);
    const auto after = Snapshot(BackBuffer);
    for (size_t i = 0; i < after.size(); ++i)
      for (int c = 0; c < 3; ++c) {
        const int was = ch.Five(before[i], c), now = ch.Five(after[i], c);
        // Each channel either reached 31, maybe capped, or rose by 0, 1 or 2 steps of 1 << shift:
        // with shift 3, 10 may become 10, 18 or 26.
        const int step = (now - was) >> shift;
        ASSERT_TRUE(now == 31 || ((now - was) == (step << shift) && step >= 0 && step <= 2)) << i;
      }
  }
}

TEST_P(InPlace, CircleMosaicPaintsBlocksInsideTheDisk) {
  struct Case {
    int cx, cy, radius, block;
  };
  // Centres in the middle, near the top-left and near the bottom-right edge, a block of 1, radius
  // 0, and blocks of 0 and below.
  const Case cases[] = {{160, 120, 10, 4}, {160, 120, 25, 7}, {5, 7, 20, 3}, {kScreenW - 4, kScreenH - 2, 15, 5},
                        {160, 120, 10, 1}, {160, 120, 0, 4}, {160, 120, 10, 0}, {160, 120, 10, -2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cx) + "," + std::to_string(c.cy) + " r " + std::to_string(c.radius) + " b " +
                 std::to_string(c.block));
    PaintBackground();
    const auto before = Snapshot(BackBuffer);
    auto want = before;
    if (c.block >= 1) {
      // Offsets run from -radius to radius, cut so the pixels stay on the back buffer; x0, y0 are
      // the first offsets and x1, y1 the ends.
      const int x0 = std::max(-c.radius, -c.cx), y0 = std::max(-c.radius, -c.cy);
      const int x1 = std::min(c.radius, kScreenW - c.cx), y1 = std::min(c.radius, kScreenH - c.cy);
      // Blocks start at x0 and step by the block size; the loop runs up to a block past the end so
      // a block starting before x1 is filled to its own end within the buffer. With radius 10 and
      // block 4 blocks start at -10, -6, ..., 6, and the one at 10 is skipped.
      for (int yy = y0; yy < kScreenH - c.cy && yy < y1 + c.block; ++yy)
        for (int xx = x0; xx < kScreenW - c.cx && xx < x1 + c.block; ++xx) {
          // The block holding this offset, counted from the first offset.
          const int bx = x0 + (xx - x0) / c.block * c.block, by = y0 + (yy - y0) / c.block * c.block;
          if (bx >= x1 || by >= y1) continue;
          // A pixel is painted only when its own truncated distance is under the radius, and it
          // takes the colour the block's first pixel had before the call.
          if (static_cast<int>(std::sqrt(double(xx * xx + yy * yy))) < c.radius)
            Ref(want, c.cx + xx, c.cy + yy) = At(before, c.cx + bx, c.cy + by);
        }
    }
    ASSERT_EQ(qzDraw::CircleMosaic(c.cx, c.cy, c.radius, c.block), 1);
    const auto after = Snapshot(BackBuffer);
    EXPECT_EQ(FirstDifference(after, want, kScreenW), "");
    // Block 1 paints each pixel with itself, radius 0 paints none and blocks under 1 draw nothing,
    // so these pictures stay as they were.
    if (c.block == 1 || c.radius == 0 || c.block < 1) {
      EXPECT_EQ(FirstDifference(after, before, kScreenW), "");
    }
  }
}

TEST_P(InPlace, EnlargementsSpreadEachPixelIntoABlock) {
  struct Case {
    int factor, dotted, width, height;
  };
  const Case cases[] = {{2, 0, 1, 1}, {2, 1, 1, 1}, {4, 0, 1, 1}, {4, 1, 1, 1}, {2, 0, 7, 5}, {4, 1, 3, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.factor) + "x dotted " + std::to_string(c.dotted) + " " + std::to_string(c.width) +
                 "x" + std::to_string(c.height));
    // What the work object held before: a pattern of its own.
    Paint(Obj(WorkObject), [](int x, int y) { return static_cast<uint16_t>(0x2000 + x * 3 + y * 7); });
    PaintBackground();
    const auto before = Snapshot(BackBuffer);
    auto want = before;
    const int X = 120, Y = 90;
    for (int j = 0; j < c.height * c.factor; ++j)
      for (int i = 0; i < c.width * c.factor; ++i) {
        // In dotted mode only the top-left factor/2 by factor/2 corner of each block gets the
        // source pixel: for 4x, 2 x 2 of every 4 x 4 block.
        const int dot = c.factor / 2;
        const bool fresh = !c.dotted || (i % c.factor < dot && j % c.factor < dot);
        Ref(want, X + i, Y + j) = fresh ? At(before, X + i / c.factor, Y + j / c.factor)
                                        : static_cast<uint16_t>(0x2000 + i * 3 + j * 7);
      }
    ASSERT_EQ(c.factor == 2 ? qzDraw::Zoom2x(X, Y, c.width, c.height, c.dotted)
                            : qzDraw::Zoom4x(X, Y, c.width, c.height, c.dotted),
              1);
    EXPECT_EQ(FirstDifference(Snapshot(BackBuffer), want, kScreenW), "");
  }
}

TEST_P(InPlace, EnlargementIsCopiedBackInsideTheClipRectangle) {
  PaintBackground();
  const auto before = Snapshot(BackBuffer);
  // The region starts 10 columns and 6 rows before the clip's right and bottom, so of its 40 x 24
  // enlarged pixels only the first 10 columns and 6 rows fall inside; the rest keep their old
  // pixels.
  const int X = kClip.right - 10, Y = kClip.bottom - 6;
  ASSERT_EQ(qzDraw::Zoom2x(X, Y, 20, 12, 0), 1);
  const auto after = Snapshot(BackBuffer);
  for (int y = Y; y < Y + 24 && y < kScreenH; ++y)
    for (int x = X; x < X + 40 && x < kScreenW; ++x) {
      const bool inside = x < kClip.right && y < kClip.bottom;
      ASSERT_EQ(At(after, x, y), inside ? At(before, X + (x - X) / 2, Y + (y - Y) / 2) : At(before, x, y)) << x << "," << y;
    }
}

TEST_P(InPlace, RegionsOffTheBackBufferWorkOnlyOnIt) {
  // Every effect given regions hanging over each edge of the back buffer
  // and wholly off it; only the part on it changes (the sanitizer build
  // checks that nothing else is touched).
  qzDraw::SetClip(0, 0, kScreenW, kScreenH);
  // Given as x, y, width, height: over the top-left corner, over the bottom-right corner, wholly
  // to the left, wholly past the bottom-right, and one pixel larger than the buffer.
  const plat::Rect regions[] = {{-10, -8, 30, 24}, {kScreenW - 12, kScreenH - 9, 30, 24}, {-500, 40, 20, 20},
                                {kScreenW + 5, kScreenH + 5, 10, 10}, {0, 0, kScreenW + 1, kScreenH + 1}};
  for (const plat::Rect& r : regions) {
    SCOPED_TRACE(std::to_string(r.left) + "," + std::to_string(r.top));
    const int x = r.left, y = r.top, w = r.right, h = r.bottom;
    PaintBackground();
    EXPECT_EQ(qzDraw::Flame(x, y, w, h), 1);
    EXPECT_EQ(qzDraw::FlameFade(1, 1, 1, x, y, w, h), 1);
    EXPECT_EQ(qzDraw::Blur(x, y, w, h), 1);
    EXPECT_EQ(qzDraw::BlurFade(1, 1, 1, x, y, w, h), 1);
    EXPECT_EQ(qzDraw::Noise(1, x, y, w, h), 1);
    EXPECT_EQ(qzDraw::NoiseRGB(1, 0, 1, 1, x, y, w, h), 1);
    EXPECT_EQ(qzDraw::Zoom2x(x, y, w, h, 0), 1);
    EXPECT_EQ(qzDraw::Zoom4x(x, y, w, h, 1), 1);
    // The width doubles as the radius here.
    EXPECT_EQ(qzDraw::CircleMosaic(x, y, w, 3), 1);
  }
  // An enlargement hanging over the left edge starts at the buffer's edge.
  PaintBackground();
  const auto before = Snapshot(BackBuffer);
  // Of the 5 columns only 2 lie on the buffer, from column 0; they become 4, so column 4 keeps its
  // old pixel.
  ASSERT_EQ(qzDraw::Zoom2x(-3, 10, 5, 2, 0), 1);
  const auto after = Snapshot(BackBuffer);
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) EXPECT_EQ(At(after, i, 10 + j), At(before, i / 2, 10 + j / 2)) << i << "," << j;
  EXPECT_EQ(At(after, 4, 10), At(before, 4, 10));
}

TEST_P(InPlace, LockFailuresChangeNothing) {
  PaintBackground();
  const auto before = Snapshot(BackBuffer);
  // Holding a drawing context on the back buffer makes its lock fail, and each effect then returns
  // 0.
  plat::DrawingContext* busy = plat::GetDrawingContext(BackBuffer);
  ASSERT_NE(busy, nullptr);
  EXPECT_EQ(qzDraw::Flame(80, 60, 20, 20), 0);
  EXPECT_EQ(qzDraw::FlameFade(1, 0, 0, 80, 60, 20, 20), 0);
  EXPECT_EQ(qzDraw::Blur(80, 60, 20, 20), 0);
  EXPECT_EQ(qzDraw::BlurFade(1, 0, 0, 80, 60, 20, 20), 0);
  EXPECT_EQ(qzDraw::Noise(0, 80, 60, 20, 20), 0);
  EXPECT_EQ(qzDraw::NoiseRGB(1, 1, 1, 0, 80, 60, 20, 20), 0);
  EXPECT_EQ(qzDraw::CircleMosaic(100, 100, 20, 4), 0);
  EXPECT_EQ(qzDraw::Zoom2x(80, 60, 20, 20, 0), 0);
  EXPECT_EQ(qzDraw::Zoom4x(80, 60, 20, 20, 0), 0);
  plat::ReleaseDrawingContext(busy);
  // With the work object held instead, the enlargement fails too, since it also needs that object.
  busy = plat::GetDrawingContext(Obj(WorkObject));
  EXPECT_EQ(qzDraw::Zoom2x(80, 60, 20, 20, 0), 0);
  plat::ReleaseDrawingContext(busy);
  EXPECT_EQ(FirstDifference(Snapshot(BackBuffer), before, kScreenW), "");
  // Nothing was left locked.
  plat::LockedSurface lock;
  // The work object locks again, so no failing path left a lock open.
  ASSERT_EQ(plat::LockSurface(Obj(WorkObject), &lock), plat::DisplayResult::Ok);
  plat::UnlockSurface(Obj(WorkObject));
  // The failed Noise call did not move its position.
  EXPECT_EQ(EffectNoise.noisePosition, 0);
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, InPlace, ::testing::Values(Layout::R5G6B5, Layout::R5G5B5), LayoutName);

}  // namespace
