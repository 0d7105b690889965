// The glow: beams of a pixel's colour fading by one level a pixel in each
// chosen direction, weakened by the noise value drawn for that pixel, added
// with saturation and kept inside the clip rectangle.
#include <string>

#include "effects_fixture.h"

using namespace effecttest;

namespace {

class Glow : public EffectTest {
 protected:
  void SetUp() override {
    EffectTest::SetUp();
    white = MakeObject(1, 1, [&](int, int) { return ch.White(); });
    Paint(BackBuffer, [](int, int) { return uint16_t{0}; });
  }
  int white = 0;
};

// Where a beam stands at step t, from the glowing pixel.
struct BeamPath {
  uint16_t bit;
  const char* name;
  int (*dx)(int t);
  int (*dy)(int t);
};
const BeamPath kPaths[] = {
    {0x40, "up", [](int) { return 0; }, [](int t) { return -t - 1; }},
    {0x20, "up-left", [](int t) { return -t; }, [](int t) { return -t - 1; }},
    {0x80, "up-right", [](int t) { return t; }, [](int t) { return -t - 1; }},
    {0x02, "down", [](int) { return 0; }, [](int t) { return t + 1; }},
    {0x01, "down-left", [](int t) { return -t; }, [](int t) { return t + 1; }},
    {0x04, "down-right", [](int t) { return t; }, [](int t) { return t + 1; }},
    {0x08, "left", [](int t) { return -t; }, [](int) { return 0; }},
    {0x10, "right", [](int t) { return t; }, [](int) { return 0; }},
};

TEST_P(Glow, EachBeamFadesOneLevelAPixelFromThirtyLessTheNoise) {
  const int X = 160, Y = 120;
  int position = 0;
  for (const BeamPath& beam : kPaths) {
    SCOPED_TRACE(beam.name);
    Paint(BackBuffer, [](int, int) { return uint16_t{0}; });
    EffectNoise.glowPosition = position;
    const int k = Noise(position);
    ASSERT_EQ(qzDraw::BlitGlow(X, Y, 0, 0, 0, beam.bit, 0, white, 0, 0, 1, 1), 1);
    EXPECT_EQ(EffectNoise.glowPosition, position + 1);
    std::vector<uint16_t> want(kScreenW * kScreenH, 0);
    for (int t = 0; 30 - k - t > 0; ++t) {
      const int v = 30 - k - t;
      Ref(want, X + beam.dx(t), Y + beam.dy(t)) = ch.FromFive(v, v, v);
    }
    EXPECT_EQ(FirstDifference(Snapshot(BackBuffer), want, kScreenW), "");
    ++position;
  }
}

TEST_P(Glow, NoiseDrawsWalkTheTableAndWrapAtItsEnd) {
  // One value per picture pixel, in turn; 9999 is followed by 0.
  const int row = MakeObject(3, 1, [&](int, int) { return ch.White(); });
  EffectNoise.glowPosition = 9998;
  ASSERT_EQ(qzDraw::BlitGlow(150, 120, 0, 0, 0, 0x02, 0, row, 0, 0, 3, 1), 1);
  EXPECT_EQ(EffectNoise.glowPosition, 1);
  const int drawn[] = {Noise(9998), Noise(9999), Noise(0)};
  for (int i = 0; i < 3; ++i) {
    const int v = 30 - drawn[i];
    EXPECT_EQ(PixelAt(BackBuffer, 150 + i, 121), ch.FromFive(v, v, v)) << i;
  }
}

TEST_P(Glow, ShiftsSaturationAndTheSourceItself) {
  // Colour (31, 16, 8) with shifts 0, 1, 2 over grey 20: the beam down
  // starts at (30, 7, 1) less the noise and adds up to 31 at most.
  const int X = 160, Y = 120;
  const int coloured = MakeObject(1, 1, [&](int, int) { return ch.FromFive(31, 16, 8); });
  const uint16_t grey = ch.FromFive(20, 20, 20);
  Paint(BackBuffer, [&](int, int) { return grey; });
  const int k = Noise(0);
  ASSERT_EQ(qzDraw::BlitGlow(X, Y, 0, 1, 2, 0x02, 1, coloured, 0, 0, 1, 1), 1);
  EXPECT_EQ(PixelAt(BackBuffer, X, Y), ch.FromFive(31, 16, 8));
  const int start[3] = {31 - k, std::max(8 - k, 0), std::max(2 - k, 0)};
  for (int t = 0; t < 34; ++t) {
    int want[3];
    for (int c = 0; c < 3; ++c) want[c] = std::min(20 + std::max(start[c] - t - 1, 0), 31);
    EXPECT_EQ(PixelAt(BackBuffer, X, Y + 1 + t), ch.FromFive(want[0], want[1], want[2])) << "step " << t;
  }
}

TEST_P(Glow, BeamsStayInsideTheClipRectangle) {
  // A pixel 3 rows below the clip's top and 2 columns right of its left:
  // only the first beam pixels fall inside.
  const int X = kClip.left + 2, Y = kClip.top + 3;
  ASSERT_EQ(qzDraw::BlitGlow(X, Y, 0, 0, 0, 0xFF, 0, white, 0, 0, 1, 1), 1);
  const auto after = Snapshot(BackBuffer);
  int lit = 0;
  for (int y = 0; y < kScreenH; ++y)
    for (int x = 0; x < kScreenW; ++x) {
      const bool inside = x >= kClip.left && x < kClip.right && y >= kClip.top && y < kClip.bottom;
      if (!inside) {
        ASSERT_EQ(At(after, x, y), 0) << x << "," << y;
      }
      lit += At(after, x, y) != 0;
    }
  EXPECT_GT(lit, 0);
  EXPECT_NE(At(after, X, Y - 3), 0);  // the beam up reaches the clip's top row
  EXPECT_NE(At(after, X - 2, Y), 0);  // and the beam left its left column
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, Glow, ::testing::Values(Layout::R5G6B5, Layout::R5G5B5), LayoutName);

}  // namespace
