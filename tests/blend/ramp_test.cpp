// The ramps: a weighted mix or a cross-fade that takes one step toward the
// plain picture every `step` drawn columns (or rows) past `start`.
#include "blend_fixture.h"

using namespace blendtest;

namespace {

struct RampCase {
  const char* name;
  int vertical;
  uint16_t start;
  int step;
  int x, y;  // where the 48 x 40 picture is placed; the clip starts at 60, 40
};
const RampCase kRamps[] = {
    {"across, from the first column, every column", 0, 0, 1, 80, 60},
    {"across, past column 3, every second column", 0, 3, 2, 80, 60},
    {"down, past row 5, every third row", 1, 5, 3, 80, 60},
    {"across, cut by the clip's left edge", 0, 2, 1, 50, 60},
    {"down, cut by the clip's top edge", 1, 0, 2, 80, 30},
};

// Steps taken by drawn column or row `index`.
int StepsAt(const RampCase& r, int index) { return index > r.start ? (index - r.start) / r.step : 0; }

class Ramps : public BlendTest {
 protected:
  static constexpr int kW = 48, kH = 40;
  void SetUp() override {
    BlendTest::SetUp();
    PixelSource values(ch, 11);
    pixels.resize(kW * kH);
    for (uint16_t& p : pixels) p = values.Next();
    picture = MakeObject(kW, kH, [&](int x, int y) { return pixels[y * kW + x]; });
  }

  // Draws the ramp and checks every pixel of the picture's clipped area
  // against want(steps, s, d); the rest of the back buffer stays.
  template <typename Draw, typename Want>
  void Check(const RampCase& r, Draw draw, Want want) {
    PaintBackground();
    const auto before = Snapshot(BackBuffer);
    ASSERT_EQ(draw(r), 1);
    auto expected = before;
    const int firstX = std::max(r.x, kClip.left), firstY = std::max(r.y, kClip.top);
    for (int y = firstY; y < r.y + kH; ++y)
      for (int x = firstX; x < r.x + kW; ++x) {
        const uint16_t s = pixels[(y - r.y) * kW + x - r.x];
        // Columns and rows count from the first one drawn.
        const int steps = StepsAt(r, r.vertical ? y - firstY : x - firstX);
        if (s != 0) expected[y * kScreenW + x] = want(steps, s, At(before, x, y));
      }
    EXPECT_EQ(FirstDifference(Snapshot(BackBuffer), expected, kScreenW), "");
  }

  std::vector<uint16_t> pixels;
  int picture = 0;
};

TEST_P(Ramps, AlphaRampMovesItsWeightsByOneThirtySecondPerStep) {
  // Start weights 0, 1/4 and 1/2 of the source: the back buffer's weights
  // 1, 3/4 and 1/2 fall by 1/32 a step, not below 0, all exact in float.
  const float a[3] = {0.0f, 0.25f, 0.5f};
  for (const RampCase& r : kRamps) {
    SCOPED_TRACE(r.name);
    Check(
        r,
        [&](const RampCase& c) {
          return qzDraw::BlitAlphaRamp(c.x, c.y, a[0], a[1], a[2], c.vertical, c.start, c.step, picture, 0, 0, kW,
                                       kH);
        },
        [&](int steps, uint16_t s, uint16_t d) {
          return ch.PerNative([&](int c) {
            const float back = std::max(1.0f - a[c] - steps / 32.0f, 0.0f);
            const float source = 1.0f - back;
            return static_cast<int>(static_cast<double>(source) * ch.Native(s, c) +
                                    static_cast<double>(back) * ch.Native(d, c));
          });
        });
  }
}

TEST_P(Ramps, FadeRampRaisesItsLevelsByOnePerStepUpTo31) {
  const int level[3] = {0, 10, 30};
  for (const RampCase& r : kRamps) {
    SCOPED_TRACE(r.name);
    Check(
        r,
        [&](const RampCase& c) {
          return qzDraw::BlitFadeRamp(c.x, c.y, level[0], level[1], level[2], c.vertical, c.start, c.step, picture, 0,
                                      0, kW, kH);
        },
        [&](int steps, uint16_t s, uint16_t d) {
          return ch.PerFive([&](int c) {
            const int l = std::min(level[c] + steps, 31);
            return std::max(ch.Five(s, c) - (31 - l), 0) + std::max(ch.Five(d, c) - l, 0);
          });
        });
  }
}

TEST_P(Ramps, AlphaRampFromTheBackBufferToThePlainSource) {
  // Weights 0, start 0, step 1, across: column 0 unchanged, then 1/32 more of
  // the source each column, the plain source from column 32 on.
  const uint16_t white = ch.White();
  const int object = MakeObject(40, 1, [&](int, int) { return white; });
  qzDraw::FillRect(0, 0, kScreenW, kScreenH, 0);
  ASSERT_EQ(qzDraw::BlitAlphaRamp(100, 100, 0, 0, 0, 0, 0, 1, object, 0, 0, 40, 1), 1);
  EXPECT_EQ(PixelAt(BackBuffer, 100, 100), 0);
  // 1/32 of the source: 31 gives 0.97, truncated to 0; a 6-bit 63 gives 1.
  EXPECT_EQ(PixelAt(BackBuffer, 101, 100), ch.PerNative([&](int c) { return ch.max[c] / 32; }));
  EXPECT_EQ(PixelAt(BackBuffer, 116, 100), ch.PerNative([&](int c) { return ch.max[c] / 2; }));
  EXPECT_EQ(PixelAt(BackBuffer, 131, 100), ch.PerNative([&](int c) { return ch.max[c] * 31 / 32; }));
  EXPECT_EQ(PixelAt(BackBuffer, 132, 100), white);
  EXPECT_EQ(PixelAt(BackBuffer, 139, 100), white);
}

TEST_P(Ramps, AStepThatNeverComesKeepsTheStartWeights) {
  // A step of 0 is never reached: the ramp stays the plain alpha blend.
  PaintBackground();
  ASSERT_EQ(qzDraw::BlitAlphaRGB(80, 60, 0.25f, 0.5f, 0.75f, picture, 0, 0, kW, kH), 1);
  const auto want = Snapshot(BackBuffer);
  PaintBackground();
  ASSERT_EQ(qzDraw::BlitAlphaRamp(80, 60, 0.25f, 0.5f, 0.75f, 0, 0, 0, picture, 0, 0, kW, kH), 1);
  EXPECT_EQ(FirstDifference(Snapshot(BackBuffer), want, kScreenW), "");
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, Ramps, ::testing::Values(Layout::R5G6B5, Layout::R5G5B5), LayoutName);

}  // namespace
