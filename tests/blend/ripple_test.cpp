// The ripple warp: samples of the picture, black ones included, moved to
// where the wave, the zoom and the shear put them, and only inside the clip.
#include "blend_fixture.h"

using namespace blendtest;

namespace {

// Keeps the picture's pixels and width so that expectations read the very values drawn.
class Ripples : public BlendTest {
 protected:
  // A picture whose every pixel differs; every fifth is black.
  int MakeRipplePicture(int w, int h) {
    pixels.assign(static_cast<size_t>(w) * h, 0);
    // Index 0 and every fifth after it is black. The rest get 0x0400 + i, so no two non-black
    // pixels match and a misplaced sample shows.
    for (int i = 0; i < w * h; ++i) pixels[i] = i % 5 == 0 ? 0 : static_cast<uint16_t>(0x0400 + i);
    width = w;
    return MakeObject(w, h, [&](int x, int y) { return pixels[y * w + x]; });
  }
  uint16_t Source(int i, int j) const { return pixels[j * width + i]; }
  std::vector<uint16_t> pixels;
  int width = 0;
};

// With amplitude 0 there is no wave; each sample must land at 100, 80 plus its dx, dy.
TEST_P(Ripples, WithoutAWaveSamplesLandAtTheirZoomedAndShearedPlaces) {
  struct Case {
    const char* name;
    int step;
    float zoom, shear;
    int (*dx)(int i, int j);
    int (*dy)(int i, int j);
  };
  // Only sample positions are written to want, so zoom 2 expects the pixels between samples to
  // stay untouched. Half size sheared back, sample 5, 3: (5 − 1.5) × 0.5 = 1.75 gives 1, and 3 ×
  // 0.5 = 1.5 gives 1.
  const Case cases[] = {
      {"a plain copy, black included", 1, 1.0f, 0.0f, [](int i, int) { return i; }, [](int, int j) { return j; }},
      {"zoomed twice", 1, 2.0f, 0.0f, [](int i, int) { return 2 * i; }, [](int, int j) { return 2 * j; }},
      {"every second sample, sheared", 2, 1.0f, 1.0f, [](int i, int j) { return i + j; },
       [](int, int j) { return j; }},
      {"half size, sheared back", 1, 0.5f, -0.5f, [](int i, int j) { return static_cast<int>((i - 0.5 * j) * 0.5); },
       [](int, int j) { return static_cast<int>(j * 0.5); }},
  };
  const int object = MakeRipplePicture(12, 9);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PaintBackground();
    auto want = Snapshot(BackBuffer);
    ASSERT_EQ(qzDraw::BlitRipple(100, 80, 0, 5, c.step, c.zoom, c.shear, object, 0, 0, 12, 9), 1);
    // Walks every step-th row and column, writing black samples too.
    for (int j = 0; j < 9; j += c.step)
      for (int i = 0; i < 12; i += c.step) want[(80 + c.dy(i, j)) * kScreenW + 100 + c.dx(i, j)] = Source(i, j);
    EXPECT_EQ(FirstDifference(Snapshot(BackBuffer), want, kScreenW), "");
  }
}

TEST_P(Ripples, TheMiddleSampleIsPushedDownByTheFullAmplitude) {
  // At the middle nx = ny = 0, so the wave term is (cos 0 x e^0 + 1) x 6 / 2.
  const int object = MakeRipplePicture(20, 20);
  PaintBackground();
  // Amplitude 6, frequency 0: the middle sample 10, 10 lands at 110, 60 + 10 + 6 = 76.
  ASSERT_EQ(qzDraw::BlitRipple(100, 60, 6, 0, 1, 1.0f, 0.0f, object, 0, 0, 20, 20), 1);
  EXPECT_EQ(PixelAt(BackBuffer, 110, 76), Source(10, 10));
}

TEST_P(Ripples, SamplesPushedOutOfTheClipAreDropped) {
  const int object = MakeRipplePicture(20, 20);
  struct Case {
    const char* name;
    int x, y, amplitude, frequency;
  };
  // Shear 1 moves row j right by j. At x 250, sample 19, 19 would land at 288, past the clip's
  // right edge at 260.
  const Case cases[] = {
      {"pushed below the bottom edge", 100, 170, 20, 0},
      {"pulled above the top edge", 100, 42, 30, 3},
      {"sheared past the right edge", 250, 80, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PaintBackground();
    const auto before = Snapshot(BackBuffer);
    ASSERT_EQ(qzDraw::BlitRipple(c.x, c.y, c.amplitude, c.frequency, 1, 1.0f, 1.0f, object, 0, 0, 20, 20), 1);
    const auto after = Snapshot(BackBuffer);
    for (int y = 0; y < kScreenH; ++y)
      for (int x = 0; x < kScreenW; ++x) {
        const bool inClip = x >= kClip.left && x < kClip.right && y >= kClip.top && y < kClip.bottom;
        if (!inClip) {
          ASSERT_EQ(At(after, x, y), At(before, x, y)) << "at " << x << "," << y;
        }
      }
    // Some sample must still land inside the clip, so a case cannot pass by drawing nothing.
    EXPECT_NE(FirstDifference(after, before, kScreenW), "");
  }
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, Ripples, ::testing::Values(Layout::R5G6B5, Layout::R5G5B5), LayoutName);

}  // namespace
