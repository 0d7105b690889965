// The blends' test bed: a small screen on the headless display in either
// pixel layout, a clip rectangle with room around it on every side, and the
// channel arithmetic of both layouts written out independently of the
// engine's tables.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "draw/draw_fixture.h"
#include "engine/qz_blend.h"

namespace blendtest {

using drawtest::Obj;
using drawtest::Paint;

enum class Layout { R5G6B5, R5G5B5 };
inline std::string LayoutName(const ::testing::TestParamInfo<Layout>& info) {
  return info.param == Layout::R5G6B5 ? "565" : "555";
}

// Channel arithmetic of one layout, for computing what a blend must give.
struct Channels {
  bool wideGreen;  // 5:6:5
  int shift[3];
  int max[3];

  explicit Channels(Layout layout)
      : wideGreen(layout == Layout::R5G6B5),
        shift{wideGreen ? 11 : 10, 5, 0},
        max{31, wideGreen ? 63 : 31, 31} {}

  int Native(uint16_t p, int c) const { return (p >> shift[c]) & max[c]; }
  // The 5-bit value: a 6-bit green loses its lowest bit.
  int Five(uint16_t p, int c) const { return c == 1 && wideGreen ? Native(p, c) >> 1 : Native(p, c); }
  uint16_t FromNative(int r, int g, int b) const {
    return static_cast<uint16_t>(r << shift[0] | g << shift[1] | b << shift[2]);
  }
  // Three 5-bit values at their 5-bit places (a 6-bit green's top five bits).
  uint16_t FromFive(int r, int g, int b) const { return FromNative(r, wideGreen ? g << 1 : g, b); }
  uint16_t White() const { return FromNative(max[0], max[1], max[2]); }

  // A pixel built channel by channel from f(channel) at full precision.
  template <typename F>
  uint16_t PerNative(F f) const {
    return FromNative(f(0), f(1), f(2));
  }
  template <typename F>
  uint16_t PerFive(F f) const {
    return FromFive(f(0), f(1), f(2));
  }
};

// Reproducible pixel values that favour the ends of each channel's range,
// where saturation, carries and lost bits show; about one in seven is 0.
class PixelSource {
 public:
  PixelSource(const Channels& ch, uint32_t seed) : ch_(ch), state_(seed) {}
  uint16_t Next() {
    if (Draw() % 7 == 0) return 0;
    int v[3];
    for (int c = 0; c < 3; ++c) {
      const int m = ch_.max[c];
      const int picks[] = {0, 1, m / 2, m / 2 + 1, m - 1, m, static_cast<int>(Draw() % (m + 1))};
      v[c] = picks[Draw() % 7];
    }
    return ch_.FromNative(v[0], v[1], v[2]);
  }

 private:
  uint32_t Draw() {
    state_ = state_ * 1103515245u + 12345u;
    return state_ >> 16;
  }
  const Channels& ch_;
  uint32_t state_;
};

// A blend called with the common arguments only; its own are bound in.
using BlendCall = std::function<int(int x, int y, int object, int left, int top, int right, int bottom)>;

class BlendTest : public drawtest::ScreenTest, public ::testing::WithParamInterface<Layout> {
 protected:
  static constexpr int kScreenW = 320, kScreenH = 240;
  static constexpr plat::Rect kClip{60, 40, 260, 200};

  BlendTest() : ch(GetParam()) {}

  void SetUp() override {
    ScreenTest::SetUp();
    plat::headless::UseBackBuffer555(GetParam() == Layout::R5G5B5);
    Up(kScreenW, kScreenH);
    qzDraw::SetClip(kClip.left, kClip.top, kClip.right, kClip.bottom);
  }

  // Gives the back buffer a background that differs at every pixel.
  void PaintBackground() {
    if (background_.empty()) {
      PixelSource values(ch, 99);
      background_.resize(kScreenW * kScreenH);
      for (uint16_t& p : background_) {
        p = values.Next();
        if (p == 0) p = ch.FromNative(3, 5, 7);  // a black background would hide a missing write
      }
    }
    Paint(BackBuffer, [&](int x, int y) { return background_[y * kScreenW + x]; });
  }

  std::vector<uint16_t> Snapshot(plat::Surface* s) {
    std::vector<uint16_t> out;
    out.reserve(static_cast<size_t>(plat::SurfaceWidth(s)) * plat::SurfaceHeight(s));
    plat::LockedSurface lock;
    EXPECT_EQ(plat::LockSurface(s, &lock), plat::DisplayResult::Ok);
    for (int y = 0; y < lock.height; ++y)
      for (int x = 0; x < lock.width; ++x) out.push_back(lock.pixels[y * (lock.pitch / 2) + x]);
    plat::UnlockSurface(s);
    return out;
  }
  static uint16_t At(const std::vector<uint16_t>& shot, int x, int y) { return shot[y * kScreenW + x]; }

  const Channels ch;

 private:
  std::vector<uint16_t> background_;
};

// The place of the first pixel where two back-buffer pictures differ, or
// an empty text when they agree.
inline std::string FirstDifference(const std::vector<uint16_t>& got, const std::vector<uint16_t>& want,
                                   int width) {
  for (size_t i = 0; i < got.size(); ++i)
    if (got[i] != want[i])
      return "at " + std::to_string(i % width) + "," + std::to_string(i / width) + ": got " +
             std::to_string(got[i]) + ", want " + std::to_string(want[i]);
  return "";
}

}  // namespace blendtest
