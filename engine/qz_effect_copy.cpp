// The effect copies from a sprite object: smear, displacement and glow. They
// clip, lock and walk like the software blends.
#include "engine/qz_effect.h"
#include "engine/qz_effect_internal.h"
#include "engine/qz_globals.h"

namespace {

using qzDraw::blend::Channels5;
using qzDraw::blend::Place5;
using qzDraw::blend::WithFrame;
using qzDraw::detail::SoftwareFrame;

uint16_t* BackPixel(const SoftwareFrame& f, int screenX, int screenY) {
  return f.backLock.pixels + static_cast<size_t>(screenY) * (f.backLock.pitch / 2) + screenX;
}

// Right and down: the picture up to column (row) n, then column (row) n
// again to the far edge. Only columns (rows) up to n are read, so the smear
// runs on past the picture's own edge, up to `extent` columns (rows).
void SmearForward(const SoftwareFrame& f, bool across, int n, int extent) {
  const int width = across && n < f.width ? extent : f.width;
  const int height = !across && n < f.height ? extent : f.height;
  for (int j = 0; j < height; ++j) {
    uint16_t* d = f.BackRow(j);
    const uint16_t* s = f.SourceRow(across ? j : std::min(j, n));
    for (int i = 0; i < width; ++i) {
      const uint16_t p = s[across ? std::min(i, n) : i];
      if (p != 0) d[i] = p;
    }
  }
}

// Left: column n up to the picture's column n, the picture beyond; the back
// buffer from the screen's left edge to the picture takes column n too.
// (The column read is kept inside the drawn part of the picture.)
void SmearLeft(const SoftwareFrame& f, int n) {
  const int held = std::min(n, f.width - 1);
  for (int j = 0; j < f.height; ++j) {
    uint16_t* d = f.BackRow(j);
    const uint16_t* s = f.SourceRow(j);
    for (int i = 0; i < f.width; ++i) {
      const uint16_t p = s[i <= n ? held : i];
      if (p != 0) d[i] = p;
    }
    uint16_t* edge = BackPixel(f, 0, f.y + j);
    std::fill(edge, edge + f.x, s[held]);
  }
}

// Up: the back buffer from the screen's top edge to the picture, then the
// picture up to its row n, take row n; the picture beyond.
void SmearUp(const SoftwareFrame& f, int n) {
  const int held = std::min(n, f.height - 1);
  const uint16_t* heldRow = f.SourceRow(held);
  for (int screenY = 0; screenY < f.y; ++screenY) std::copy(heldRow, heldRow + f.width, BackPixel(f, f.x, screenY));
  for (int j = 0; j < f.height; ++j) {
    uint16_t* d = f.BackRow(j);
    const uint16_t* s = j <= n ? heldRow : f.SourceRow(j);
    for (int i = 0; i < f.width; ++i)
      if (s[i] != 0) d[i] = s[i];
  }
}

}  // namespace

namespace qzDraw {

int BlitSmear(int x, int y, int direction, uint16_t n, int object, int left, int top, int right, int bottom) {
  if (direction == 0) right = ScreenWidth - left;
  if (direction == 2) bottom = ScreenHeight - top;
  // Where the copy would end on the screen, before the frame cuts it to the
  // picture as well.
  const int farRight = x + (right - left), farBottom = y + (bottom - top);
  return WithFrame(x, y, object, left, top, right, bottom, [&](const SoftwareFrame& f) {
    if (f.width == 0 || f.height == 0) return;
    switch (direction) {
      case 0:
        SmearForward(f, true, n, std::min({farRight, ClipRect.right, f.backLock.width}) - f.x);
        break;
      case 1:
        SmearLeft(f, n);
        break;
      case 2:
        SmearForward(f, false, n, std::min({farBottom, ClipRect.bottom, f.backLock.height}) - f.y);
        break;
      case 3:
        SmearUp(f, n);
        break;
      default:
        break;
    }
  });
}

int BlitDisplace(int x, int y, float level, int object, int left, int top, int right, int bottom) {
  const int lift = static_cast<int>(31.0f - 31.0f * blend::ClampUnit(level));
  return WithFrame(x, y, object, left, top, right, bottom, [&](const SoftwareFrame& f) {
    // Top to bottom: the pixel taken from below is not yet displaced.
    for (int j = 0; j < f.height; ++j) {
      const uint16_t* s = f.SourceRow(j);
      uint16_t* d = f.BackRow(j);
      for (int i = 0; i < f.width; ++i) {
        if (s[i] == 0) continue;
        int k = std::max(Channels5(s[i])[0] - lift, 0);
        if (k >= f.height - j) k = 0;
        d[i] = f.BackRow(j + k)[i];
      }
    }
  });
}

int BlitGlow(int x, int y, int redShift, int greenShift, int blueShift, uint16_t beams, int drawSource,
             int object, int left, int top, int right, int bottom) {
  struct Beam {
    uint16_t bit;
    int dxPerStep, dx0, dyPerStep, dy0;  // offset at step t: (dxPerStep t + dx0, dyPerStep t + dy0)
  };
  static constexpr Beam kBeams[] = {
      {0x40, 0, 0, -1, -1}, {0x20, -1, 0, -1, -1}, {0x80, 1, 0, -1, -1}, {0x02, 0, 0, 1, 1},
      {0x01, -1, 0, 1, 1},  {0x04, 1, 0, 1, 1},    {0x08, -1, 0, 0, 0},  {0x10, 1, 0, 0, 0},
  };
  const int shift[3] = {effect::ClampShift(redShift), effect::ClampShift(greenShift), effect::ClampShift(blueShift)};
  return WithFrame(x, y, object, left, top, right, bottom, [&](const SoftwareFrame& f) {
    // Beams are drawn inside ClipRect only, and on the back buffer.
    const int clipLeft = std::max(ClipRect.left, 0), clipRight = std::min(ClipRect.right, f.backLock.width);
    const int clipTop = std::max(ClipRect.top, 0), clipBottom = std::min(ClipRect.bottom, f.backLock.height);
    int& position = EffectNoise.glowPosition;
    for (int j = 0; j < f.height; ++j) {
      const uint16_t* s = f.SourceRow(j);
      for (int i = 0; i < f.width; ++i) {
        if (s[i] == 0) continue;
        if (drawSource != 0) f.BackRow(j)[i] = s[i];
        const uint8_t* ch = Channels5(s[i]);
        const int k = effect::NoiseAt(position);
        if (++position >= effect::NoiseTableSize) position = 0;
        int light[3];
        for (int c = 0; c < 3; ++c) light[c] = std::max((ch[c] >> shift[c]) - k, 0);
        for (int t = 0; t <= 30; ++t) {
          for (int& l : light)
            if (l > 0) --l;
          if (light[0] == 0 && light[1] == 0 && light[2] == 0) break;
          for (const Beam& b : kBeams) {
            if ((beams & b.bit) == 0) continue;
            const int bx = f.x + i + b.dxPerStep * t + b.dx0, by = f.y + j + b.dyPerStep * t + b.dy0;
            if (bx < clipLeft || bx >= clipRight || by < clipTop || by >= clipBottom) continue;
            uint16_t* d = BackPixel(f, bx, by);
            const uint8_t* dc = Channels5(*d);
            *d = Place5(std::min(dc[0] + light[0], 31), std::min(dc[1] + light[1], 31), std::min(dc[2] + light[2], 31));
          }
        }
      }
    }
  });
}

}  // namespace qzDraw
