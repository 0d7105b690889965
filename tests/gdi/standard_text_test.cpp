// Text in the standard style, its formatted form and the frame-rate
// overlay.
#include <string>

#include "engine/qz_gdi.h"
#include "engine/qz_system.h"
#include "platform/headless.h"
#include "text/text_fixture.h"

using namespace texttest;

namespace {

class StandardTextTest : public TextTest {
 protected:
  // The lowest rate starts high so that the first measured window sets it. The deadline starts
  // now, so the first window ends two seconds later.
  void SetUp() override {
    TextTest::SetUp();
    FpsFrameCount = 0;
    FpsCurrent = 0;
    FpsHighest = 0;
    FpsLowest = 999.9f;
    OverlayDeadline = qzSystem::TimeGetTime();
  }
  // Runs the overlay once a frame for `ms` milliseconds at `fps`.
  void RunFrames(int fps, int ms) {
    // At 50 fps over 2000 ms this makes 100 calls, each 20000 microseconds apart.
    for (int t = 0; t < ms * fps / 1000; ++t) {
      qzDraw::DrawFps();
      plat::headless::AdvanceMicros(1000000 / fps);
    }
  }
};

}  // namespace

// The text starts at x 150, left of the clip's 180, and it is still drawn from there. Its ink is
// rows 220 to 231, made of white glyphs on navy and nothing else.
TEST_F(StandardTextTest, PrintTextIsWhiteOnNavyTwelvePixelsHighAndIgnoresTheClip) {
  qzDraw::SetClip(180, 0, 620, 600);
  qzDraw::PrintText(150, 220, "Thank you for playing");
  const Ink all = BackInk(0xFFFF);
  const Ink white = BackInk(kWhitePixel);
  const Ink navy = BackInk(kNavyPixel);
  EXPECT_EQ(all.left, 150);
  EXPECT_EQ(all.top, 220);
  EXPECT_EQ(all.bottom, 232);
  EXPECT_GT(white.ofColour, 30);
  EXPECT_GT(navy.ofColour, white.ofColour);
  EXPECT_EQ(white.ofColour + navy.ofColour, all.count);
  EXPECT_EQ(TextDC, nullptr) << "the context is given back";
  EXPECT_EQ(std::string(TextFont->lfFaceName), Sjis("標準ゴシック"));
}

// The formatted call must match the same string printed directly, pixel for pixel.
TEST_F(StandardTextTest, PrintTextFFormatsAndCutsAt255Characters) {
  qzDraw::PrintTextF(10, 10, "%s %d", "Score", 1234);
  const Ink formatted = BackInk(0xFFFF);
  qzDraw::Clear();
  qzDraw::PrintText(10, 10, "Score 1234");
  EXPECT_EQ(BackInk(0xFFFF).count, formatted.count);
  EXPECT_EQ(BackInk(0xFFFF).right, formatted.right);

  // 300 characters formatted: only the first 255 are drawn.
  const std::string longText(300, 'W');
  qzDraw::Clear();
  qzDraw::PrintTextF(0, 300, "%s", longText.c_str());
  const Ink cut = BackInk(0xFFFF);
  qzDraw::Clear();
  qzDraw::PrintText(0, 300, longText.substr(0, 255).c_str());
  EXPECT_EQ(BackInk(0xFFFF).right, cut.right);
  EXPECT_EQ(BackInk(0xFFFF).count, cut.count);
}

// A call before any deadline measures nothing. At each deadline the call count of the window is
// halved. The second window has 50 calls plus the one at its deadline: 51 / 2 = 25.5. This lowers
// the lowest rate and leaves the highest at 50.5.
TEST_F(StandardTextTest, TheOverlayMeasuresCallsPerTwoSecondWindowHalved) {
  qzDraw::DrawFps();
  EXPECT_FLOAT_EQ(FpsCurrent, 0.0f);
  EXPECT_FLOAT_EQ(FpsLowest, 999.9f) << "no window measured yet";
  EXPECT_EQ(BackInk(0xFFFF).top, 0);
  EXPECT_EQ(BackInk(0xFFFF).left, 0);
  // The calls from the first up to the one at the deadline: 1 + 100.
  RunFrames(50, 2000);
  qzDraw::DrawFps();
  EXPECT_FLOAT_EQ(FpsCurrent, 50.5f);
  EXPECT_FLOAT_EQ(FpsHighest, 50.5f);
  EXPECT_FLOAT_EQ(FpsLowest, 50.5f);
  RunFrames(25, 2000);
  qzDraw::DrawFps();
  EXPECT_FLOAT_EQ(FpsCurrent, 25.5f);
  EXPECT_FLOAT_EQ(FpsHighest, 50.5f);
  EXPECT_FLOAT_EQ(FpsLowest, 25.5f);
}

// With no time passing, 1500 calls stop counting at 999. The next window then reports 999 / 2 =
// 499.5.
TEST_F(StandardTextTest, TheOverlayCountIsHeldAt999) {
  for (int i = 0; i < 1500; ++i) qzDraw::DrawFps();
  EXPECT_EQ(FpsFrameCount, 999);
  plat::headless::AdvanceMs(2000);
  qzDraw::DrawFps();
  EXPECT_FLOAT_EQ(FpsCurrent, 499.5f);
}
