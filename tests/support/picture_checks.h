// Pixel checks of what a copy left on the screen: snapshots of a surface or
// of the presented picture, and a comparison of a screen area with a
// sprite object's source rectangle.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/qz_draw.h"
#include "platform/display.h"
#include "platform/headless_display.h"

// One pixel of a surface, read through a lock.
inline uint16_t PixelAt(plat::Surface* s, int x, int y) {
  plat::LockedSurface lock;
  EXPECT_EQ(plat::LockSurface(s, &lock), plat::DisplayResult::Ok);
  uint16_t v = lock.pixels[static_cast<size_t>(y) * (lock.pitch / 2) + x];
  plat::UnlockSurface(s);
  return v;
}

inline void SetPixelAt(plat::Surface* s, int x, int y, uint16_t v) {
  plat::LockedSurface lock;
  ASSERT_EQ(plat::LockSurface(s, &lock), plat::DisplayResult::Ok);
  lock.pixels[static_cast<size_t>(y) * (lock.pitch / 2) + x] = v;
  plat::UnlockSurface(s);
}

// The pixels of a surface's rectangle (right and bottom excluded) that are
// not black.
inline int LitPixels(plat::Surface* s, int left, int top, int right, int bottom) {
  plat::LockedSurface lock;
  EXPECT_EQ(plat::LockSurface(s, &lock), plat::DisplayResult::Ok);
  int lit = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) lit += lock.pixels[static_cast<size_t>(y) * (lock.pitch / 2) + x] != 0;
  plat::UnlockSurface(s);
  return lit;
}

// The bits of a 5:6:5 pixel that the additive blend keeps.
constexpr uint16_t kFiveBitChannels = 0xFFDF;

struct PixelGrid {
  int width = 0, height = 0;
  std::vector<uint16_t> pixels;
  uint16_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

inline PixelGrid SnapshotSurface(plat::Surface* surface) {
  PixelGrid grid;
  plat::LockedSurface locked;
  if (!surface || plat::LockSurface(surface, &locked) != plat::DisplayResult::Ok) return grid;
  grid.width = locked.width;
  grid.height = locked.height;
  grid.pixels.resize(static_cast<size_t>(grid.width) * grid.height);
  for (int y = 0; y < grid.height; ++y)
    for (int x = 0; x < grid.width; ++x)
      grid.pixels[static_cast<size_t>(y) * grid.width + x] = locked.pixels[y * (locked.pitch / 2) + x];
  plat::UnlockSurface(surface);
  return grid;
}

inline PixelGrid SnapshotObject(int object) { return SnapshotSurface(SpriteObjectTable[object].surface); }
inline PixelGrid SnapshotBackBuffer() { return SnapshotSurface(BackBuffer); }
inline PixelGrid SnapshotPresented() {
  plat::headless::PresentedPicture shown = plat::headless::Presented();
  return {shown.width, shown.height, shown.pixels};
}

struct AreaMatch {
  int compared = 0;    // source pixels that are not the black key
  int mismatches = 0;  // of those, how many the screen does not show
  int keyedNotBlack = 0;  // keyed source pixels over which the screen is not black
};

// Compares the screen area at (x, y) with `object`'s rectangle (left, top,
// right, bottom), pixel for pixel, within `clip`.
inline AreaMatch MatchArea(const PixelGrid& screen, int x, int y, int object, int left, int top, int right,
                           int bottom, const plat::Rect& clip) {
  const PixelGrid source = SnapshotObject(object);
  AreaMatch m;
  for (int sy = top; sy < bottom; ++sy) {
    for (int sx = left; sx < right; ++sx) {
      const int dx = x + sx - left, dy = y + sy - top;
      if (dx < clip.left || dx >= clip.right || dy < clip.top || dy >= clip.bottom) continue;
      if (!screen.Contains(dx, dy) || !source.Contains(sx, sy)) continue;
      const uint16_t s = source.At(sx, sy);
      if (s == 0) {
        m.keyedNotBlack += screen.At(dx, dy) != 0;
      } else {
        m.compared += 1;
        m.mismatches += screen.At(dx, dy) != s;
      }
    }
  }
  return m;
}

// The pixels of `object`'s rectangle differ from those of a second
// rectangle of the same size.
inline bool CellsDiffer(int object, int left1, int top1, int left2, int top2, int width, int height) {
  const PixelGrid source = SnapshotObject(object);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (source.At(left1 + x, top1 + y) != source.At(left2 + x, top2 + y)) return true;
  return false;
}

// Pixels in the area that are not black.
inline int LitPixels(const PixelGrid& screen, int left, int top, int right, int bottom) {
  int lit = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) lit += screen.Contains(x, y) && screen.At(x, y) != 0;
  return lit;
}
