// The engine's screen on the headless display, with helpers that find where
// text and shapes landed on a surface.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "draw/draw_fixture.h"
#include "engine/qz_font.h"
#include "engine/qz_text.h"
#include "platform/encoding.h"

namespace texttest {

using drawtest::Obj;
using drawtest::Paint;

// The pixels of a surface that hold a value other than `empty`: how many,
// the box around them (right and bottom exclusive), and how many of them hold
// `colour`.
struct Ink {
  int count = 0;
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  int ofColour = 0;
  bool Inside(int l, int t, int r, int b) const {
    return count > 0 && left >= l && top >= t && right <= r && bottom <= b;
  }
};

inline Ink FindInk(plat::Surface* s, uint16_t colour, uint16_t empty = 0, plat::Rect area = {0, 0, INT_MAX, INT_MAX}) {
  Ink ink;
  plat::LockedSurface lock;
  EXPECT_EQ(plat::LockSurface(s, &lock), plat::DisplayResult::Ok);
  for (int y = std::max(area.top, 0); y < std::min(area.bottom, lock.height); ++y)
    for (int x = std::max(area.left, 0); x < std::min(area.right, lock.width); ++x) {
      const uint16_t v = lock.pixels[static_cast<size_t>(y) * (lock.pitch / 2) + x];
      if (v == empty) continue;
      ++ink.count;
      if (v == colour) ++ink.ofColour;
      ink.left = std::min(ink.left, x);
      ink.top = std::min(ink.top, y);
      ink.right = std::max(ink.right, x + 1);
      ink.bottom = std::max(ink.bottom, y + 1);
    }
  plat::UnlockSurface(s);
  return ink;
}

inline std::string Sjis(const char* utf8) { return plat::Utf8ToCp932(utf8); }

// Colours as the desktop writes them (0x00BBGGRR) and their 5:6:5 pixels.
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kNavy = 0x800000;
constexpr uint32_t kRed = 0x0000FF;
constexpr uint16_t kWhitePixel = 0xFFFF;
constexpr uint16_t kNavyPixel = 0x0010;  // blue 128 keeps 16 of 31
constexpr uint16_t kRedPixel = 0xF800;

// The screen up, with the back buffer cleared.
class TextTest : public drawtest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Up();
    qzDraw::Clear();
  }
  void TearDown() override {
    if (TextDC) qzDraw::EndFont();
    ScreenTest::TearDown();
  }
  Ink BackInk(uint16_t colour, plat::Rect area = {0, 0, INT_MAX, INT_MAX}) {
    return FindInk(BackBuffer, colour, 0, area);
  }
  // The extent of a text in the standard font at `height`.
  plat::TextExtent Extent(const std::string& cp932, int height = 12) {
    qzDraw::SetFont(1, height, 0, 0, 0, 0);
    plat::TextExtent e = plat::MeasureText(FontHandle, cp932);
    qzDraw::EndFont();
    return e;
  }
};

}  // namespace texttest
