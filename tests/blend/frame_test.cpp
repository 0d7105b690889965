// What every blend shares: nothing locked for a picture wholly outside the
// clip rectangle, lock failures that leave the back buffer and the source
// as they were, and walks that stay inside both surfaces whatever rectangle
// the caller names.
#include "blend_fixture.h"

using namespace blendtest;

namespace {

struct NamedBlend {
  const char* name;
  BlendCall call;
};

#define CALL(expr) [](int x, int y, int o, int l, int t, int r, int b) { return qzDraw::expr; }

const NamedBlend kAllBlends[] = {
    {"half", CALL(BlitHalf(x, y, o, l, t, r, b))},
    {"add", CALL(BlitAdd(x, y, o, l, t, r, b))},
    {"alpha", CALL(BlitAlpha(x, y, 0.4f, o, l, t, r, b))},
    {"alpha per channel", CALL(BlitAlphaRGB(x, y, 0.2f, 0.5f, 0.8f, o, l, t, r, b))},
    {"fade", CALL(BlitFade(x, y, 12, o, l, t, r, b))},
    {"fade per channel", CALL(BlitFadeRGB(x, y, 4, 16, 28, o, l, t, r, b))},
    {"add at a level", CALL(BlitAddLevel(x, y, 0.5f, o, l, t, r, b))},
    {"subtract", CALL(BlitSubtract(x, y, o, l, t, r, b))},
    {"channels", CALL(BlitChannels(x, y, 1, 0, 1, o, l, t, r, b))},
    {"scaled", CALL(BlitScaled(x, y, 0.6f, o, l, t, r, b))},
    {"scaled per channel", CALL(BlitScaledRGB(x, y, 0.2f, 0.5f, 0.8f, o, l, t, r, b))},
    {"darken", CALL(BlitDarken(x, y, 20, o, l, t, r, b))},
    {"darken per channel", CALL(BlitDarkenRGB(x, y, 5, 15, 25, o, l, t, r, b))},
    {"grey", CALL(BlitGrey(x, y, o, l, t, r, b))},
    {"alpha ramp", CALL(BlitAlphaRamp(x, y, 0.0f, 0.25f, 0.5f, 0, 2, 1, o, l, t, r, b))},
    {"fade ramp", CALL(BlitFadeRamp(x, y, 0, 8, 16, 1, 2, 1, o, l, t, r, b))},
    {"smooth edge", CALL(BlitSmoothEdge(x, y, o, l, t, r, b))},
    {"blur", CALL(BlitBlur(x, y, 3, o, l, t, r, b))},
    {"ripple", CALL(BlitRipple(x, y, 4, 3, 1, 1.0f, 0.0f, o, l, t, r, b))},
};

#undef CALL

class Frames : public BlendTest {
 protected:
  void SetUp() override {
    BlendTest::SetUp();
    PixelSource values(ch, 3);
    picture = MakeObject(16, 12, [&](int, int) { return values.Next(); });
    PaintBackground();
  }
  int picture = 0;
};

TEST_P(Frames, OutsideTheClipNothingIsLockedButAnEmptyWalkLocks) {
  struct Case {
    const char* name;
    int x, y;
    int result;  // with the back buffer held busy
  };
  const Case cases[] = {
      {"wholly left", 20, 80, 1},
      {"wholly above", 100, 10, 1},
      {"touching the right edge: locks, draws nothing", kClip.right, 80, 0},
      {"touching the bottom edge: locks, draws nothing", 100, kClip.bottom, 0},
  };
  // A drawing context held on the back buffer makes every lock of it fail.
  plat::DrawingContext* busy = plat::GetDrawingContext(BackBuffer);
  ASSERT_NE(busy, nullptr);
  for (const NamedBlend& blend : kAllBlends)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(blend.name) + ", " + c.name);
      EXPECT_EQ(blend.call(c.x, c.y, picture, 0, 0, 16, 12), c.result);
    }
  plat::ReleaseDrawingContext(busy);
}

TEST_P(Frames, LockFailuresChangeNothingAndLeaveNothingLocked) {
  const auto before = Snapshot(BackBuffer);
  for (const NamedBlend& blend : kAllBlends) {
    SCOPED_TRACE(blend.name);
    for (plat::Surface* held : {Obj(picture), BackBuffer}) {
      plat::DrawingContext* busy = plat::GetDrawingContext(held);
      ASSERT_NE(busy, nullptr);
      EXPECT_EQ(blend.call(100, 80, picture, 0, 0, 16, 12), 0);
      plat::ReleaseDrawingContext(busy);
      EXPECT_EQ(FirstDifference(Snapshot(BackBuffer), before, kScreenW), "");
      // Both surfaces can be locked again: the blend gave back what it took.
      plat::LockedSurface lock;
      EXPECT_EQ(plat::LockSurface(Obj(picture), &lock), plat::DisplayResult::Ok);
      plat::UnlockSurface(Obj(picture));
      EXPECT_EQ(plat::LockSurface(BackBuffer, &lock), plat::DisplayResult::Ok);
      plat::UnlockSurface(BackBuffer);
    }
  }
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_P(Frames, ASourceRectangleBeyondThePictureDrawsOnlyThePicture) {
  // A rectangle reaching 4 pixels past every side of the 16 x 12 picture,
  // placed so that the picture itself lands at 104, 84: the same pixels as
  // the picture's own rectangle drawn there. (The ripple spreads its wave
  // over the rectangle it is given, so it is left to the next test.)
  for (const NamedBlend& blend : kAllBlends) {
    if (std::string(blend.name) == "ripple") continue;
    SCOPED_TRACE(blend.name);
    PaintBackground();
    ASSERT_EQ(blend.call(104, 84, picture, 0, 0, 16, 12), 1);
    const auto want = Snapshot(BackBuffer);
    PaintBackground();
    ASSERT_EQ(blend.call(100, 80, picture, -4, -4, 20, 16), 1);
    EXPECT_EQ(FirstDifference(Snapshot(BackBuffer), want, kScreenW), "");
  }
}

TEST_P(Frames, AMissingPictureDrawsOnlyWhatTheWorkObjectHolds) {
  // A failed load hands back object 0, the screen-sized work object, and the
  // caller draws it with the missing picture's rectangle, here reaching
  // 40 pixels past the work object's right and bottom edges.
  qzDraw::SetClip(0, 0, kScreenW, kScreenH);
  PixelSource values(ch, 5);
  Paint(Obj(WorkObject), [&](int, int) { return values.Next(); });
  for (const NamedBlend& blend : kAllBlends) {
    SCOPED_TRACE(blend.name);
    PaintBackground();
    const auto before = Snapshot(BackBuffer);
    ASSERT_EQ(blend.call(10, 20, WorkObject, kScreenW - 30, kScreenH - 20, kScreenW + 40, kScreenH + 40), 1);
    const auto after = Snapshot(BackBuffer);
    // Only the 30 x 20 that the work object has may change; the ripple
    // moves its samples up and down, but not sideways without a shear.
    const bool ripple = std::string(blend.name) == "ripple";
    for (int y = 0; y < kScreenH; ++y)
      for (int x = 0; x < kScreenW; ++x) {
        const bool drawn = x >= 10 && x < 40 && ((y >= 20 && y < 40) || ripple);
        if (!drawn) {
          ASSERT_EQ(At(after, x, y), At(before, x, y)) << "at " << x << "," << y;
        }
      }
    EXPECT_NE(FirstDifference(after, before, kScreenW), "");
  }
}

TEST_P(Frames, AClipRectangleBeyondTheBackBufferIsCutToIt) {
  // The clip rectangle is taken unchecked; the walk still stays inside the
  // back buffer, and draws there what a clip of the whole buffer would.
  const plat::Rect clips[] = {{-30, -20, kScreenW + 30, kScreenH + 20}, {0, 0, kScreenW, kScreenH}};
  for (const NamedBlend& blend : kAllBlends) {
    SCOPED_TRACE(blend.name);
    std::vector<uint16_t> results[2];
    for (int k = 0; k < 2; ++k) {
      qzDraw::SetClip(clips[k].left, clips[k].top, clips[k].right, clips[k].bottom);
      PaintBackground();
      ASSERT_EQ(blend.call(-6, -5, picture, 0, 0, 16, 12), 1);
      ASSERT_EQ(blend.call(kScreenW - 10, kScreenH - 7, picture, 0, 0, 16, 12), 1);
      results[k] = Snapshot(BackBuffer);
    }
    EXPECT_EQ(FirstDifference(results[0], results[1], kScreenW), "");
  }
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, Frames, ::testing::Values(Layout::R5G6B5, Layout::R5G5B5), LayoutName);

}  // namespace
