// Keyed copies of pictures copied before without a change go through the
// picture's opaque runs; they must land exactly as the pixel-by-pixel copy
// does, however they are clipped, and never after the picture has changed.
#include <functional>

#include "draw_fixture.h"

using namespace drawtest;

namespace {

constexpr int kW = 150, kH = 24;

// Runs of every length class the copy knows: single pixels, short runs, runs
// of 8 to 64 pixels and longer ones, gaps between them of 1 to 13 pixels.
uint16_t Holes(int x, int y) {
  const int band = (x + 3 * y) % 97;
  if (band == 0 || (band > 70 && band % 13 == y % 13) || (x * x + y) % 41 == 0) return 0;
  return static_cast<uint16_t>(0x4000 + y * 160 + x + 1);
}
uint16_t Other(int x, int y) { return Holes(kW - 1 - x, y) ? static_cast<uint16_t>(0x2000 + x + y) : 0; }

class KeyedRuns : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Up(200, 150);
    picture = MakeObject(kW, kH, Holes);
    scratch = qzDraw::CreateObject(kW, kH, 1);
  }
  // Two copies of the unchanged picture elsewhere: from here on its copies
  // go through its runs.
  void CopyTwiceElsewhere() {
    for (int i = 0; i < 2; ++i) qzDraw::BlitToObject(scratch, 0, 0, picture, 0, 0, kW, kH);
  }
  // Copies the picture's rectangle to (x, y) on a fresh background and
  // checks every back-buffer pixel against `pixel`, the picture's content.
  void ExpectCopy(int x, int y, int left, int top, int right, int bottom, uint16_t (*pixel)(int, int)) {
    qzDraw::FillRect(0, 0, 200, 150, kBackground);
    qzDraw::Blit(x, y, picture, left, top, right, bottom);
    const PixelGrid back = SnapshotBackBuffer();
    for (int py = 0; py < 150; ++py)
      for (int px = 0; px < 200; ++px) {
        const int sx = left + px - x, sy = top + py - y;
        const bool inside = px >= ClipRect.left && px < ClipRect.right && py >= ClipRect.top &&
                            py < ClipRect.bottom && sx >= left && sx < right && sy >= top && sy < bottom;
        const uint16_t p = inside ? pixel(sx, sy) : 0;
        ASSERT_EQ(back.At(px, py), p ? p : kBackground) << "at " << px << "," << py;
      }
  }
  int picture = 0, scratch = 0;
};

TEST_F(KeyedRuns, ClippedCopiesLandAsPixelCopiesDo) {
  struct Case {
    const char* name;
    int x, y, left, top, right, bottom;
  } cases[] = {
      {"whole picture", 20, 30, 0, 0, kW, kH},
      {"over the left edge", -40, 30, 0, 0, kW, kH},
      {"over the right edge", 120, 30, 0, 0, kW, kH},
      {"over the top and bottom", 20, -10, 0, 0, kW, kH},
      {"a rectangle cutting runs", 10, 10, 5, 3, 111, 20},
      {"one column", 10, 10, 70, 0, 71, kH},
      {"one row", 10, 10, 0, 7, kW, 8},
  };
  CopyTwiceElsewhere();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectCopy(c.x, c.y, c.left, c.top, c.right, c.bottom, Holes);
  }
  qzDraw::SetClip(30, 20, 170, 40);
  SCOPED_TRACE("inside a clip rectangle");
  ExpectCopy(10, 10, 0, 0, kW, kH, Holes);
}

TEST_F(KeyedRuns, EveryChangeOfThePictureShowsInTheNextCopies) {
  const std::function<void(int picture, int scratch)> changes[] = {
      [](int n, int) { Paint(Obj(n), Other); },
      [](int n, int s) {
        Paint(Obj(s), Other);
        qzDraw::BlitOpaqueToObject(n, 0, 0, s, 0, 0, kW, kH);
      },
      [](int n, int s) {
        Paint(Obj(s), Other);
        qzDraw::SetObjectColorKey(s, 0);
        qzDraw::ClearObject(n);
        qzDraw::BlitToObject(n, 0, 0, s, 0, 0, kW, kH);
      },
  };
  for (const auto& change : changes) {
    Paint(Obj(picture), Holes);
    CopyTwiceElsewhere();
    ExpectCopy(20, 30, 0, 0, kW, kH, Holes);
    change(picture, scratch);
    ExpectCopy(20, 30, 0, 0, kW, kH, Other);
    ExpectCopy(20, 30, 0, 0, kW, kH, Other);  // and once the runs are rebuilt
  }
  // A new key: what was the key is opaque now, and the new key is not drawn.
  Paint(Obj(picture), Holes);
  CopyTwiceElsewhere();
  plat::SetColorKey(Obj(picture), Holes(1, 0), Holes(1, 0));
  auto swapped = [](int x, int y) -> uint16_t {
    const uint16_t p = Holes(x, y);
    return p == Holes(1, 0) ? 0 : p == 0 ? uint16_t{0xFFFF} : p;
  };
  qzDraw::FillRect(0, 0, 200, 150, kBackground);
  qzDraw::Blit(20, 30, picture, 0, 0, kW, kH);
  qzDraw::Blit(20, 30, picture, 0, 0, kW, kH);
  const PixelGrid back = SnapshotBackBuffer();
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const uint16_t want = swapped(x, y) == 0 ? kBackground : swapped(x, y) == 0xFFFF ? 0 : Holes(x, y);
      ASSERT_EQ(back.At(20 + x, 30 + y), want) << x << "," << y;
    }
}

}  // namespace
