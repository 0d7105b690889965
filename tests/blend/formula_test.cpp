// Each pixel-by-pixel blend against its formula, over a grid of source and
// back-buffer pixels, with the picture inside the clip rectangle, across each
// of its edges and corners, and wholly outside.
#include <cmath>

#include "blend_fixture.h"

using namespace blendtest;

namespace {

// What a blend must make of a source pixel s (not 0) over back-buffer pixel d.
using Formula = std::function<uint16_t(const Channels& ch, uint16_t s, uint16_t d)>;

// Truncates toward zero. Every value it gets here is a sum of non-negative products, so this is
// the floor of that sum.
int Trunc(double v) { return static_cast<int>(v); }

// Each native channel of both pixels is halved before the sum, so both low bits are lost. Full red
// 31 over itself gives 15 + 15 = 30, as the known result below expects. The sum can never pass the
// channel's maximum.
Formula Half() {
  return [](const Channels& ch, uint16_t s, uint16_t d) {
    return ch.PerNative([&](int c) { return ch.Native(s, c) / 2 + ch.Native(d, c) / 2; });
  };
}

// The source, first weakened by `weakening` steps, added to the back buffer.
Formula Add(int weakening) {
  // Works at five bits per channel through Five and PerFive, so a six-bit green loses its low bit.
  // The source drops by `weakening`, not below 0, and the sum is capped at 31. Source 20 weakened
  // by 15 gives 5; over back 30 that is 35, capped to 31.
  return [=](const Channels& ch, uint16_t s, uint16_t d) {
    return ch.PerFive(
        [&](int c) { return std::min(std::max(ch.Five(s, c) - weakening, 0) + ch.Five(d, c), 31); });
  };
}

// Source weight a and back weight 1 − a per channel are both formed in float, then the products
// are summed in double and truncated. With a = 0.25, source 20 and back 9: 5 + 6.75 = 11.75, so
// 11.
Formula Alpha(float ar, float ag, float ab) {
  return [=](const Channels& ch, uint16_t s, uint16_t d) {
    const float a[3] = {ar, ag, ab};
    return ch.PerNative([&](int c) {
      const float back = 1.0f - a[c];
      return Trunc(static_cast<double>(a[c]) * ch.Native(s, c) + static_cast<double>(back) * ch.Native(d, c));
    });
  };
}

// Level 31 the source, level 0 the back buffer.
Formula Fade(int lr, int lg, int lb) {
  // The source loses 31 − level and the back buffer loses level, each floored at 0. The two parts
  // are at most level and 31 − level, so the sum needs no cap. Level 12, source 25, back 20: 6 + 8
  // = 14.
  return [=](const Channels& ch, uint16_t s, uint16_t d) {
    const int level[3] = {lr, lg, lb};
    return ch.PerFive([&](int c) {
      return std::max(ch.Five(s, c) - (31 - level[c]), 0) + std::max(ch.Five(d, c) - level[c], 0);
    });
  };
}

// Only the source's channel 0 is read. That one value is taken off every channel of the back
// buffer, floored at 0: k = 7 over back channels 10, 3, 20 gives 3, 0, 13.
Formula Subtract() {
  return [](const Channels& ch, uint16_t s, uint16_t d) {
    const int k = ch.Five(s, 0);
    return ch.PerFive([&](int c) { return std::max(ch.Five(d, c) - k, 0); });
  };
}

// The back buffer is ignored; each source channel is passed through at native depth or set to 0.
Formula Keep(bool red, bool green, bool blue) {
  return [=](const Channels& ch, uint16_t s, uint16_t) {
    const bool keep[3] = {red, green, blue};
    return ch.PerNative([&](int c) { return keep[c] ? ch.Native(s, c) : 0; });
  };
}

// The back buffer is ignored; each native source channel is multiplied by its factor and
// truncated, so 0.6 over 31 gives 18.
Formula Scaled(float kr, float kg, float kb) {
  return [=](const Channels& ch, uint16_t s, uint16_t) {
    const float k[3] = {kr, kg, kb};
    return ch.PerNative([&](int c) { return Trunc(ch.Native(s, c) * static_cast<double>(k[c])); });
  };
}

// Level 31 the source, level 0 black.
Formula Darken(int lr, int lg, int lb) {
  // Fade's source term alone, with black in place of the back buffer. Level 20 takes 11 off each
  // five-bit channel, so 25 becomes 14 and 9 becomes 0.
  return [=](const Channels& ch, uint16_t s, uint16_t) {
    const int level[3] = {lr, lg, lb};
    return ch.PerFive([&](int c) { return std::max(ch.Five(s, c) - (31 - level[c]), 0); });
  };
}

// The integer mean of the three five-bit channels, written to all three: full red gives 31 / 3 =
// 10.
Formula Grey() {
  return [](const Channels& ch, uint16_t s, uint16_t) {
    const int v = (ch.Five(s, 0) + ch.Five(s, 1) + ch.Five(s, 2)) / 3;
    return ch.FromFive(v, v, v);
  };
}

// Pairs a call into the library with the formula it must follow; the name goes into the failure
// trace.
struct FormulaCase {
  const char* name;
  BlendCall call;
  Formula formula;
};

// Wraps one blend expression in a captureless lambda over placement x, y, object o and source
// rectangle l, t, r, b. That way every blend, whatever its extra arguments, fits the one BlendCall
// shape.
#define CALL(expr) [](int x, int y, int o, int l, int t, int r, int b) { return qzDraw::expr; }

// Out-of-range arguments must act as the nearest end: level 1.7 as 1, −0.3 as 0, and a NAN alpha
// as 0. For BlitChannels any non-zero argument, 7 or −1, keeps the channel. The weakenings 15 and
// 24 for levels 0.5 and 0.2 equal 31 × (1 − level), truncated.
const FormulaCase kCases[] = {
    {"half", CALL(BlitHalf(x, y, o, l, t, r, b)), Half()},
    {"add", CALL(BlitAdd(x, y, o, l, t, r, b)), Add(0)},
    {"add at level 1", CALL(BlitAddLevel(x, y, 1.0f, o, l, t, r, b)), Add(0)},
    {"add at level 0.5", CALL(BlitAddLevel(x, y, 0.5f, o, l, t, r, b)), Add(15)},
    {"add at level 0.2", CALL(BlitAddLevel(x, y, 0.2f, o, l, t, r, b)), Add(24)},
    {"add at level 0", CALL(BlitAddLevel(x, y, 0.0f, o, l, t, r, b)), Add(31)},
    {"add above level 1 as at 1", CALL(BlitAddLevel(x, y, 1.7f, o, l, t, r, b)), Add(0)},
    {"add below level 0 as at 0", CALL(BlitAddLevel(x, y, -0.3f, o, l, t, r, b)), Add(31)},
    {"alpha 0.25", CALL(BlitAlpha(x, y, 0.25f, o, l, t, r, b)), Alpha(0.25f, 0.25f, 0.25f)},
    {"alpha 0.7", CALL(BlitAlpha(x, y, 0.7f, o, l, t, r, b)), Alpha(0.7f, 0.7f, 0.7f)},
    {"alpha 0", CALL(BlitAlpha(x, y, 0.0f, o, l, t, r, b)), Alpha(0, 0, 0)},
    {"alpha per channel", CALL(BlitAlphaRGB(x, y, 0.1f, 0.5f, 0.9f, o, l, t, r, b)), Alpha(0.1f, 0.5f, 0.9f)},
    {"alpha outside 0..1 as the nearest end", CALL(BlitAlphaRGB(x, y, 1.5f, -2.0f, NAN, o, l, t, r, b)),
     Alpha(1, 0, 0)},
    {"fade 31", CALL(BlitFade(x, y, 31, o, l, t, r, b)), Fade(31, 31, 31)},
    {"fade 0", CALL(BlitFade(x, y, 0, o, l, t, r, b)), Fade(0, 0, 0)},
    {"fade 12", CALL(BlitFade(x, y, 12, o, l, t, r, b)), Fade(12, 12, 12)},
    {"fade per channel", CALL(BlitFadeRGB(x, y, 3, 17, 29, o, l, t, r, b)), Fade(3, 17, 29)},
    {"fade above 31 as 31", CALL(BlitFade(x, y, 40, o, l, t, r, b)), Fade(31, 31, 31)},
    {"fade levels outside 0..31 as the nearest end", CALL(BlitFadeRGB(x, y, -1, 99, 16, o, l, t, r, b)),
     Fade(0, 31, 16)},
    {"subtract", CALL(BlitSubtract(x, y, o, l, t, r, b)), Subtract()},
    {"keep red and blue", CALL(BlitChannels(x, y, 1, 0, 7, o, l, t, r, b)), Keep(true, false, true)},
    {"keep green", CALL(BlitChannels(x, y, 0, -1, 0, o, l, t, r, b)), Keep(false, true, false)},
    {"keep nothing", CALL(BlitChannels(x, y, 0, 0, 0, o, l, t, r, b)), Keep(false, false, false)},
    {"scaled 0.6", CALL(BlitScaled(x, y, 0.6f, o, l, t, r, b)), Scaled(0.6f, 0.6f, 0.6f)},
    {"scaled per channel", CALL(BlitScaledRGB(x, y, 0.2f, 1.0f, 0.5f, o, l, t, r, b)), Scaled(0.2f, 1, 0.5f)},
    {"scaled outside 0..1 as the nearest end", CALL(BlitScaledRGB(x, y, 3.0f, -1.0f, 0.5f, o, l, t, r, b)),
     Scaled(1, 0, 0.5f)},
    {"darken 31", CALL(BlitDarken(x, y, 31, o, l, t, r, b)), Darken(31, 31, 31)},
    {"darken 0", CALL(BlitDarken(x, y, 0, o, l, t, r, b)), Darken(0, 0, 0)},
    {"darken 20", CALL(BlitDarken(x, y, 20, o, l, t, r, b)), Darken(20, 20, 20)},
    {"darken per channel", CALL(BlitDarkenRGB(x, y, 5, 15, 25, o, l, t, r, b)), Darken(5, 15, 25)},
    {"darken levels outside 0..31 as the nearest end", CALL(BlitDarkenRGB(x, y, -4, 31, 77, o, l, t, r, b)),
     Darken(0, 31, 31)},
    {"grey", CALL(BlitGrey(x, y, o, l, t, r, b)), Grey()},
};

struct Placement {
  const char* name;
  int x, y;
};
// Against the clip rectangle 60, 40, 260, 200 and a 37 x 23 picture.
const Placement kPlacements[] = {
    {"inside", 100, 80},
    {"over the left edge", 45, 80},
    {"over the right edge", 240, 80},
    {"over the top edge", 100, 30},
    {"over the bottom edge", 100, 190},
    {"over the top-left corner", 50, 30},
    {"over the bottom-right corner", 250, 185},
    {"wholly left", 10, 80},
    {"wholly right", 270, 80},
    {"wholly above", 100, 5},
    {"wholly below", 100, 210},
    {"touching the right edge", 260, 80},
};

class Formulas : public BlendTest {};

TEST_P(Formulas, EveryPixelFollowsItsFormulaAndOnlyInsideTheClip) {
  // The source rectangle 5, 4, 42, 27 of a 45 x 30 picture: 37 x 23, an odd
  // width so that rows end between whole groups of eight.
  constexpr int kW = 37, kH = 23, kLeft = 5, kTop = 4;
  // The whole 45 × 30 picture is filled, margin included, so a walk that read outside the source
  // rectangle would meet values the expectation never uses.
  PixelSource values(ch, 7);
  std::vector<uint16_t> picture(45 * 30);
  for (uint16_t& p : picture) p = values.Next();
  const int object = MakeObject(45, 30, [&](int x, int y) { return picture[y * 45 + x]; });

  for (const FormulaCase& c : kCases) {
    SCOPED_TRACE(c.name);
    for (const Placement& at : kPlacements) {
      SCOPED_TRACE(at.name);
      PaintBackground();
      const auto before = Snapshot(BackBuffer);
      ASSERT_EQ(c.call(at.x, at.y, object, kLeft, kTop, kLeft + kW, kTop + kH), 1);
      auto want = before;
      // Loops over the placed picture cut to the clip. When the picture is wholly outside, one
      // range is empty and want stays the snapshot. Over the left edge at x 45, x runs from 60 to
      // 81.
      for (int y = std::max(at.y, kClip.top); y < std::min(at.y + kH, kClip.bottom); ++y)
        for (int x = std::max(at.x, kClip.left); x < std::min(at.x + kW, kClip.right); ++x) {
          // Maps a screen pixel back into the picture: x 60 with at.x 45 reads column 5 + 15 = 20.
          const uint16_t s = picture[(kTop + y - at.y) * 45 + kLeft + x - at.x];
          // A zero source pixel is transparent and leaves the back buffer's pixel as it was.
          if (s != 0) want[y * kScreenW + x] = c.formula(ch, s, At(before, x, y));
        }
      const std::string diff = FirstDifference(Snapshot(BackBuffer), want, kScreenW);
      EXPECT_EQ(diff, "");
      if (!diff.empty()) break;  // one placement tells enough about a case
    }
  }
}

// Values the blends must give whatever the formulas above say.
TEST_P(Formulas, KnownResults) {
  // R5G6B5 has six-bit green, so a value passed through five bits loses green's low bit there.
  const bool wide = GetParam() == Layout::R5G6B5;
  const uint16_t red20 = ch.FromFive(20, 0, 0), red31 = ch.FromFive(31, 0, 0);
  const uint16_t oddGreen = ch.FromNative(4, 9, 4);  // 9: odd on either layout
  struct Known {
    const char* name;
    BlendCall call;
    uint16_t source, back, want;
  };
  // Each case blends a 1 × 1 picture at 100, 100 over one set back-buffer pixel. When wide, green
  // 9 passed through five bits comes out 8, while the other layout keeps 9.
  const Known known[] = {
      {"half of white over black", CALL(BlitHalf(x, y, o, l, t, r, b)), ch.White(), 0,
       static_cast<uint16_t>(wide ? 0x7BEF : 0x3DEF)},
      {"half of full red over itself", CALL(BlitHalf(x, y, o, l, t, r, b)), red31, red31, ch.FromFive(30, 0, 0)},
      {"red 20 added to red 20", CALL(BlitAdd(x, y, o, l, t, r, b)), red20, red20, red31},
      {"adding blue keeps green at five bits", CALL(BlitAdd(x, y, o, l, t, r, b)), ch.FromNative(0, 0, 1), oddGreen,
       ch.FromNative(4, wide ? 8 : 9, 5)},
      {"fade 31 is the source at five bits", CALL(BlitFade(x, y, 31, o, l, t, r, b)), oddGreen, red31,
       ch.FromNative(4, wide ? 8 : 9, 4)},
      {"fade 0 is the back buffer at five bits", CALL(BlitFade(x, y, 0, o, l, t, r, b)), red31, oddGreen,
       ch.FromNative(4, wide ? 8 : 9, 4)},
      {"grey of full red", CALL(BlitGrey(x, y, o, l, t, r, b)), red31, 0, ch.FromFive(10, 10, 10)},
  };
  for (const Known& k : known) {
    SCOPED_TRACE(k.name);
    const int object = MakeObject(1, 1, [&](int, int) { return k.source; });
    SetPixelAt(BackBuffer, 100, 100, k.back);
    EXPECT_EQ(k.call(100, 100, object, 0, 0, 1, 1), 1);
    EXPECT_EQ(PixelAt(BackBuffer, 100, 100), k.want);
    qzDraw::ReleaseObject(object);
  }
}

#undef CALL

INSTANTIATE_TEST_SUITE_P(BothLayouts, Formulas, ::testing::Values(Layout::R5G6B5, Layout::R5G5B5), LayoutName);

}  // namespace
