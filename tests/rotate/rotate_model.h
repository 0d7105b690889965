// What a rotated copy must leave on the back buffer, computed pixel by pixel
// in closed form from the rotation's definition: the destination pixel at
// (i, j) of the destination rectangle samples the source at
// u = 360 hw + (i - hw) C - (j - hh) S and v = 360 hh + (i - hw) S + (j - hh) C,
// divided by 360 (truncated), less the centring offset; S and C are the sine
// and cosine scaled by 360 and truncated.
#pragma once
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "blend/blend_fixture.h"

namespace rotatetest {

using blendtest::Channels;

enum class Kind { Plain, Tile, Zoom, ZoomTile, Shade };

struct Copy {
  Kind kind = Kind::Plain;
  plat::Rect dest{};
  int angle = 0;
  plat::Rect source{};
  float zoomX = 1, zoomXStep = 0, zoomY = 1, zoomYStep = 0;
  float k[3] = {1, 1, 1};
};

// A picture as the test knows it.
struct Picture {
  int width, height;
  std::vector<uint16_t> pixels;
  uint16_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// sin(degrees) x 360, truncated; the cosine is the sine a quarter turn on.
inline int Sine360(int degrees) { return static_cast<int>(std::sin(degrees * 2.0 * std::numbers::pi / 360.0) * 360.0); }

// Updates `screen` (width x height) as the copy must, clip given.
inline void ApplyModel(std::vector<uint16_t>& screen, int width, int height, const plat::Rect& clip,
                       const Picture& pic, const Copy& copy, const Channels& ch) {
  const int a = ((copy.angle % 360) + 360) % 360;
  const int S = Sine360(a), C = Sine360(a + 90);
  const int dw = copy.dest.right - copy.dest.left, dh = copy.dest.bottom - copy.dest.top;
  const int sw = copy.source.right - copy.source.left, sh = copy.source.bottom - copy.source.top;
  const int hw = dw >> 1, hh = dh >> 1;
  int offX = (dw - sw) >> 1, offY = (dh - sh) >> 1;
  if (copy.kind == Kind::Zoom) {
    offX = (dw - static_cast<int>(sw * copy.zoomX)) >> 1;
    offY = (dh - static_cast<int>(sh * copy.zoomX)) >> 1;
  }
  float zx = copy.zoomX, zy = copy.zoomY;
  for (int j = 0; j < dh; ++j, zx += copy.zoomXStep, zy += copy.zoomYStep)
    for (int i = 0; i < dw; ++i) {
      const int X = copy.dest.left + i, Y = copy.dest.top + j;
      if (X < clip.left || X >= clip.right || Y < clip.top || Y >= clip.bottom) continue;
      if (X < 0 || X >= width || Y < 0 || Y >= height) continue;
      const int u = 360 * hw + (i - hw) * C - (j - hh) * S;
      const int v = 360 * hh + (i - hw) * S + (j - hh) * C;
      const int pu = u / 360 - offX, pv = v / 360 - offY;
      int su = pu, sv = pv;
      switch (copy.kind) {
        case Kind::Plain:
          break;
        case Kind::Tile:
          su = std::abs(pu) % sw;
          sv = std::abs(pv) % sh;
          break;
        case Kind::Zoom:
          su = static_cast<int>(std::trunc(static_cast<float>(pu) / copy.zoomX));
          sv = static_cast<int>(std::trunc(static_cast<float>(pv) / copy.zoomX));
          break;
        case Kind::ZoomTile:
        case Kind::Shade:
          if (!(zx > 0 && zy > 0)) continue;
          su = std::abs(static_cast<int>(std::trunc(static_cast<float>(pu) / zx))) % sw;
          sv = std::abs(static_cast<int>(std::trunc(static_cast<float>(pv) / zy))) % sh;
          break;
      }
      if (su < 0 || su >= sw || sv < 0 || sv >= sh) continue;
      const int px = copy.source.left + su, py = copy.source.top + sv;
      // Only the picture itself can be read.
      if (px < 0 || px >= pic.width || py < 0 || py >= pic.height) continue;
      uint16_t p = pic.At(px, py);
      if (p == 0) continue;
      if (copy.kind == Kind::Shade)
        p = ch.PerFive([&](int c) { return static_cast<int>(ch.Five(p, c) * copy.k[c]); });
      screen[static_cast<size_t>(Y) * width + X] = p;
    }
}

}  // namespace rotatetest
