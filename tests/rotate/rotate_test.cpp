// The rotated copies against the rotation worked out pixel by pixel: every
// angle (negative and beyond a full turn too), destination rectangles of
// other sizes than the source, every edge of the clip rectangle, transparent
// pixels, source rectangles reaching beyond their picture, and both pixel
// layouts for the shaded copy.
#include "engine/qz_rotate.h"

#include <string>

#include "rotate_model.h"

using namespace blendtest;
using namespace rotatetest;

namespace {

int Call(const Copy& c, int object) {
  const plat::Rect& d = c.dest;
  const plat::Rect& s = c.source;
  switch (c.kind) {
    case Kind::Plain:
      return qzDraw::BlitRotate(d.left, d.top, d.right, d.bottom, c.angle, object, s.left, s.top, s.right, s.bottom);
    case Kind::Tile:
      return qzDraw::BlitRotateTile(d.left, d.top, d.right, d.bottom, c.angle, object, s.left, s.top, s.right,
                                    s.bottom);
    case Kind::Zoom:
      return qzDraw::BlitRotateZoom(d.left, d.top, d.right, d.bottom, c.angle, c.zoomX, object, s.left, s.top,
                                    s.right, s.bottom);
    case Kind::ZoomTile:
      return qzDraw::BlitRotateZoomTile(d.left, d.top, d.right, d.bottom, c.angle, c.zoomX, object, s.left, s.top,
                                        s.right, s.bottom);
    case Kind::Shade:
      return qzDraw::BlitRotateTileShade(d.left, d.top, d.right, d.bottom, c.angle, c.zoomX, c.zoomXStep, c.zoomY,
                                         c.zoomYStep, c.k[0], c.k[1], c.k[2], object, s.left, s.top, s.right,
                                         s.bottom);
  }
  return -1;
}

class Rotate : public BlendTest {
 protected:
  // A picture of distinct values with about one pixel in seven 0.
  int MakePicture(int w, int h, uint32_t seed, Picture* out) {
    PixelSource values(ch, seed);
    out->width = w;
    out->height = h;
    out->pixels.clear();
    for (int i = 0; i < w * h; ++i) out->pixels.push_back(values.Next());
    return MakeObject(w, h, [&](int x, int y) { return out->At(x, y); });
  }

  // Draws the copy over a fresh background and compares the whole back
  // buffer with the model.
  void ExpectModel(const Copy& copy, int object, const Picture& pic, const plat::Rect& clip = kClip) {
    PaintBackground();
    std::vector<uint16_t> want = Snapshot(BackBuffer);
    ApplyModel(want, kScreenW, kScreenH, clip, pic, copy, ch);
    ASSERT_EQ(Call(copy, object), 1);
    EXPECT_EQ(FirstDifference(Snapshot(BackBuffer), want, kScreenW), "");
  }
};

TEST_P(Rotate, EveryAngleSamplesTheTurnedSource) {
  Picture square, oblong;
  const int sq = MakePicture(30, 30, 11, &square);
  const int ob = MakePicture(20, 13, 12, &oblong);
  const int angles[] = {0, 90, 180, 270, 45, 30, 1, 359, -90, -1, -200, 360, 450, 1000, -7245};
  for (int angle : angles) {
    SCOPED_TRACE("angle " + std::to_string(angle));
    Copy same{Kind::Plain, {100, 80, 130, 110}, angle, {0, 0, 30, 30}};
    ExpectModel(same, sq, square);
    // A destination larger (odd sizes) and smaller than the source.
    Copy larger{Kind::Plain, {120, 90, 151, 118}, angle, {0, 0, 20, 13}};
    ExpectModel(larger, ob, oblong);
    Copy smaller{Kind::Plain, {120, 90, 131, 97}, angle, {2, 1, 20, 13}};
    ExpectModel(smaller, ob, oblong);
  }
}

TEST_P(Rotate, QuarterTurnsPlaceThePictureAsExpected) {
  Picture pic;
  const int n = MakeObject(30, 30, [&](int x, int y) { return drawtest::Pattern(x, y); });
  PaintBackground();
  const auto background = Snapshot(BackBuffer);
  const int X = 100, Y = 80;
  struct Case {
    int angle;
    // The source pixel that destination (i, j) shows; -1 for untouched.
    int (*sx)(int i, int j);
    int (*sy)(int i, int j);
  };
  const Case cases[] = {
      {0, [](int i, int) { return i; }, [](int, int j) { return j; }},
      // The right side points up: destination row 0 would need column 30.
      {90, [](int, int j) { return 30 - j; }, [](int i, int) { return i; }},
      {180, [](int i, int) { return 30 - i; }, [](int, int j) { return 30 - j; }},
      {270, [](int, int j) { return j; }, [](int i, int) { return 30 - i; }},
      {-90, [](int, int j) { return j; }, [](int i, int) { return 30 - i; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("angle " + std::to_string(c.angle));
    Paint(BackBuffer, [&](int x, int y) { return background[y * kScreenW + x]; });
    ASSERT_EQ(qzDraw::BlitRotate(X, Y, X + 30, Y + 30, c.angle, n, 0, 0, 30, 30), 1);
    const auto got = Snapshot(BackBuffer);
    for (int j = 0; j < 30; ++j)
      for (int i = 0; i < 30; ++i) {
        const int sx = c.sx(i, j), sy = c.sy(i, j);
        const bool inside = sx >= 0 && sx < 30 && sy >= 0 && sy < 30;
        const uint16_t want = inside ? drawtest::Pattern(sx, sy) : At(background, X + i, Y + j);
        ASSERT_EQ(At(got, X + i, Y + j), want) << "at " << i << "," << j;
      }
  }
}

TEST_P(Rotate, ClippedAtEveryEdgeOfTheClipRectangle) {
  Picture pic;
  const int n = MakePicture(24, 24, 21, &pic);
  const plat::Rect dests[] = {
      {kClip.left - 10, 100, kClip.left + 14, 124},   {kClip.right - 7, 100, kClip.right + 17, 124},
      {120, kClip.top - 15, 144, kClip.top + 9},      {120, kClip.bottom - 3, 144, kClip.bottom + 21},
      {kClip.left - 20, kClip.top - 20, kClip.left + 4, kClip.top + 4},
      {kClip.right - 4, kClip.bottom - 4, kClip.right + 20, kClip.bottom + 20},
  };
  for (int angle : {0, 37, 90, 211}) {
    for (const plat::Rect& d : dests) {
      SCOPED_TRACE("angle " + std::to_string(angle) + " at " + std::to_string(d.left) + "," + std::to_string(d.top));
      ExpectModel({Kind::Plain, d, angle, {0, 0, 24, 24}}, n, pic);
      ExpectModel({Kind::Tile, d, angle, {0, 0, 24, 24}}, n, pic);
    }
  }
  // A clip rectangle reaching past the back buffer: the walk stays on it.
  qzDraw::SetClip(-50, -50, kScreenW + 50, kScreenH + 50);
  for (const plat::Rect& d : {plat::Rect{-12, -9, 12, 15}, plat::Rect{kScreenW - 10, kScreenH - 8, kScreenW + 14,
                                                                      kScreenH + 16}})
    ExpectModel({Kind::Plain, d, 63, {0, 0, 24, 24}}, n, pic, {0, 0, kScreenW, kScreenH});
}

TEST_P(Rotate, WhollyOutsideTheClipNothingIsLocked) {
  Picture pic;
  const int n = MakePicture(16, 16, 5, &pic);
  plat::DrawingContext* busy = plat::GetDrawingContext(BackBuffer);
  ASSERT_NE(busy, nullptr);
  // Left of, above, right of and below the clip: done without a lock.
  EXPECT_EQ(qzDraw::BlitRotate(20, 100, 36, 116, 45, n, 0, 0, 16, 16), 1);
  EXPECT_EQ(qzDraw::BlitRotate(100, 10, 116, 26, 45, n, 0, 0, 16, 16), 1);
  EXPECT_EQ(qzDraw::BlitRotateTile(kClip.right + 1, 100, kClip.right + 17, 116, 45, n, 0, 0, 16, 16), 1);
  EXPECT_EQ(qzDraw::BlitRotateZoom(100, kClip.bottom + 1, 116, kClip.bottom + 17, 45, 2.0f, n, 0, 0, 16, 16), 1);
  // Partly inside it needs the lock, which fails.
  EXPECT_EQ(qzDraw::BlitRotate(kClip.left - 8, 100, kClip.left + 8, 116, 45, n, 0, 0, 16, 16), 0);
  plat::ReleaseDrawingContext(busy);
}

TEST_P(Rotate, LockFailuresChangeNothingAndLeaveNothingLocked) {
  Picture pic;
  const int n = MakePicture(16, 16, 6, &pic);
  PaintBackground();
  const auto before = Snapshot(BackBuffer);
  for (Kind kind : {Kind::Plain, Kind::Tile, Kind::Zoom, Kind::ZoomTile, Kind::Shade}) {
    for (plat::Surface* held : {Obj(n), BackBuffer}) {
      plat::DrawingContext* busy = plat::GetDrawingContext(held);
      ASSERT_NE(busy, nullptr);
      Copy c{kind, {100, 100, 116, 116}, 30, {0, 0, 16, 16}};
      EXPECT_EQ(Call(c, n), 0);
      plat::ReleaseDrawingContext(busy);
      plat::LockedSurface lock;
      EXPECT_EQ(plat::LockSurface(Obj(n), &lock), plat::DisplayResult::Ok);
      plat::UnlockSurface(Obj(n));
    }
  }
  EXPECT_EQ(FirstDifference(Snapshot(BackBuffer), before, kScreenW), "");
}

TEST_P(Rotate, BlackIsNeverWrittenAtAnyAngle) {
  const int black = MakeObject(20, 20, [](int, int) { return uint16_t{0}; });
  PaintBackground();
  const auto before = Snapshot(BackBuffer);
  for (int angle = -360; angle < 360; angle += 17) {
    qzDraw::BlitRotate(100, 100, 120, 120, angle, black, 0, 0, 20, 20);
    qzDraw::BlitRotateTile(100, 100, 140, 140, angle, black, 0, 0, 20, 20);
    qzDraw::BlitRotateTileShade(100, 100, 140, 140, angle, 1.5f, 0.01f, 0.5f, 0.02f, 1, 1, 1, black, 0, 0, 20, 20);
  }
  EXPECT_EQ(FirstDifference(Snapshot(BackBuffer), before, kScreenW), "");
}

TEST_P(Rotate, SourceRectanglesBeyondThePictureReadOnlyThePicture) {
  Picture pic;
  const int n = MakePicture(16, 12, 8, &pic);
  const plat::Rect sources[] = {{-6, -4, 22, 16}, {8, 6, 30, 26}, {-20, 0, -2, 12}};
  for (const plat::Rect& s : sources)
    for (Kind kind : {Kind::Plain, Kind::Tile, Kind::Zoom, Kind::ZoomTile}) {
      SCOPED_TRACE("source " + std::to_string(s.left) + "," + std::to_string(s.top) + " kind " +
                   std::to_string(static_cast<int>(kind)));
      Copy c{kind, {100, 90, 100 + (s.right - s.left), 90 + (s.bottom - s.top)}, 25, s};
      c.zoomX = c.zoomY = 1.25f;
      ExpectModel(c, n, pic);
    }
  // A missing picture draws from the screen-sized work object with the
  // picture's rectangle: only what the work object holds is read.
  qzDraw::SetClip(0, 0, kScreenW, kScreenH);
  Picture work{kScreenW, kScreenH, {}};
  PixelSource values(ch, 9);
  for (int i = 0; i < kScreenW * kScreenH; ++i) work.pixels.push_back(values.Next());
  Paint(Obj(WorkObject), [&](int x, int y) { return work.At(x, y); });
  ExpectModel({Kind::Plain, {10, 10, 50, 50}, 20, {kScreenW - 20, kScreenH - 20, kScreenW + 20, kScreenH + 20}},
              WorkObject, work, {0, 0, kScreenW, kScreenH});
}

TEST_P(Rotate, ZoomedCopies) {
  Picture pic;
  const int n = MakePicture(16, 12, 13, &pic);
  // Zoom 1 draws as the plain copy.
  PaintBackground();
  ASSERT_EQ(qzDraw::BlitRotate(100, 90, 116, 102, 33, n, 0, 0, 16, 12), 1);
  const auto plain = Snapshot(BackBuffer);
  PaintBackground();
  ASSERT_EQ(qzDraw::BlitRotateZoom(100, 90, 116, 102, 33, 1.0f, n, 0, 0, 16, 12), 1);
  EXPECT_EQ(FirstDifference(Snapshot(BackBuffer), plain, kScreenW), "");

  // Zoom 2 into a destination twice the size: each pixel a 2 x 2 block.
  PaintBackground();
  const auto background = Snapshot(BackBuffer);
  ASSERT_EQ(qzDraw::BlitRotateZoom(100, 90, 132, 114, 0, 2.0f, n, 0, 0, 16, 12), 1);
  const auto doubled = Snapshot(BackBuffer);
  for (int j = 0; j < 24; ++j)
    for (int i = 0; i < 32; ++i) {
      const uint16_t p = pic.At(i / 2, j / 2);
      ASSERT_EQ(At(doubled, 100 + i, 90 + j), p != 0 ? p : At(background, 100 + i, 90 + j)) << i << "," << j;
    }

  for (int angle : {0, 70, 180, -45}) {
    SCOPED_TRACE("angle " + std::to_string(angle));
    for (float zoom : {0.5f, 1.5f, 3.0f}) {
      Copy z{Kind::Zoom, {110, 85, 150, 121}, angle, {0, 0, 16, 12}};
      z.zoomX = zoom;
      ExpectModel(z, n, pic);
      Copy zt{Kind::ZoomTile, {110, 85, 150, 121}, angle, {0, 0, 16, 12}};
      zt.zoomX = zt.zoomY = zoom;
      ExpectModel(zt, n, pic);
    }
  }
  // No zoom, or none that makes sense, draws nothing.
  PaintBackground();
  const auto before = Snapshot(BackBuffer);
  for (float zoom : {0.0f, -1.0f, std::nanf("")}) {
    EXPECT_EQ(qzDraw::BlitRotateZoom(100, 90, 132, 114, 10, zoom, n, 0, 0, 16, 12), 1);
    EXPECT_EQ(qzDraw::BlitRotateZoomTile(100, 90, 132, 114, 10, zoom, n, 0, 0, 16, 12), 1);
  }
  EXPECT_EQ(FirstDifference(Snapshot(BackBuffer), before, kScreenW), "");
}

TEST_P(Rotate, TiledCopiesCoverTheWholeDestination) {
  // A picture without 0: every destination pixel inside the clip is drawn,
  // the source mirrored about its top and left edges and repeated.
  Picture pic{10, 7, {}};
  for (int i = 0; i < 70; ++i) pic.pixels.push_back(static_cast<uint16_t>(0x0421 + i));
  const int n = MakeObject(10, 7, [&](int x, int y) { return pic.At(x, y); });
  for (int angle : {0, 15, 90, 200, -33}) {
    SCOPED_TRACE("angle " + std::to_string(angle));
    Copy c{Kind::Tile, {kClip.left - 5, 100, kClip.left + 45, 151}, angle, {0, 0, 10, 7}};
    ExpectModel(c, n, pic);
    // Over a black back buffer no pixel inside the clip stays black.
    Paint(BackBuffer, [](int, int) { return uint16_t{0}; });
    ASSERT_EQ(Call(c, n), 1);
    const auto got = Snapshot(BackBuffer);
    for (int y = 100; y < 151; ++y)
      for (int x = 0; x < kScreenW; ++x)
        ASSERT_EQ(At(got, x, y) != 0, x >= kClip.left && x < kClip.left + 45) << x << "," << y;
  }
}

TEST_P(Rotate, ShadedFloorScalesChannelsAndZoomsRowByRow) {
  Picture pic;
  const int n = MakePicture(16, 12, 17, &pic);
  struct Case {
    float zoomX, zoomXStep, zoomY, zoomYStep, kr, kg, kb;
  };
  const Case cases[] = {
      {1, 0, 1, 0, 1, 1, 1},                  // 5-bit precision only
      {0.5f, 0.05f, 0.25f, 0.1f, 0.3f, 0.6f, 0.9f},
      {2, -0.1f, 1, -0.05f, 1, 0, 0.5f},      // the zooms fall to 0 and below: those rows stay
  };
  for (const Case& c : cases)
    for (int angle : {0, 20, 270}) {
      SCOPED_TRACE("zoom " + std::to_string(c.zoomX) + " angle " + std::to_string(angle));
      Copy s{Kind::Shade, {100, 60, 150, 110}, angle, {0, 0, 16, 12}};
      s.zoomX = c.zoomX;
      s.zoomXStep = c.zoomXStep;
      s.zoomY = c.zoomY;
      s.zoomYStep = c.zoomYStep;
      s.k[0] = c.kr;
      s.k[1] = c.kg;
      s.k[2] = c.kb;
      ExpectModel(s, n, pic);
    }
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, Rotate, ::testing::Values(Layout::R5G6B5, Layout::R5G5B5), LayoutName);

}  // namespace
