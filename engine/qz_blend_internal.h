// What the software blends share: reading and building pixels by channel,
// the argument ranges, and the walk over the clipped frame.
#pragma once
#include <algorithm>
#include <cstdint>

#include "engine/qz_draw.h"
#include "engine/qz_draw_internal.h"

namespace qzDraw::blend {

// The 5-bit red, green and blue of a pixel (a 6-bit channel halved).
inline const uint8_t* Channels5(uint16_t pixel) { return BlendTables.PixelChannels[pixel]; }

// A pixel from three 5-bit values, each at its channel's 5-bit place.
inline uint16_t Place5(int red, int green, int blue) {
  return static_cast<uint16_t>((red << PixelFormat.redShift5) | (green << PixelFormat.greenShift5) |
                               (blue << PixelFormat.blueShift5));
}

// The channels at full precision (0..31 or 0..63), read once per call.
struct NativeChannels {
  int shift[3];
  uint32_t max[3];
  NativeChannels()
      : shift{PixelFormat.redShift, PixelFormat.greenShift, PixelFormat.blueShift},
        max{PixelFormat.redMax, PixelFormat.greenMax, PixelFormat.blueMax} {}
  int Get(uint16_t pixel, int c) const { return static_cast<int>((pixel >> shift[c]) & max[c]); }
  uint16_t Put(int value, int c) const { return static_cast<uint16_t>(value << shift[c]); }
};

// trunc(sourceWeight x s + backWeight x d) per channel at full precision.
inline uint16_t WeighChannels(const NativeChannels& native, uint16_t s, uint16_t d,
                              const double sourceWeight[3], const double backWeight[3]) {
  uint16_t out = 0;
  for (int c = 0; c < 3; ++c)
    out |= native.Put(static_cast<int>(sourceWeight[c] * native.Get(s, c) + backWeight[c] * native.Get(d, c)),
                      c);
  return out;
}

// The cross-fade table with, per channel, how far the source is faded out
// (0 = the plain source, 31 = the plain back-buffer pixel).
inline uint16_t CrossFade(uint16_t s, uint16_t d, const int fadeOut[3]) {
  const uint8_t* a = Channels5(s);
  const uint8_t* b = Channels5(d);
  const auto& t = BlendTables.CrossFadeTable;
  return static_cast<uint16_t>(t[0][fadeOut[0]][a[0]][b[0]] | t[1][fadeOut[1]][a[1]][b[1]] |
                               t[2][fadeOut[2]][a[2]][b[2]]);
}

// The addition table at one level (0 = the plain sum) for all three
// channels; every channel leaves at 5-bit precision.
inline uint16_t AddThroughTable(int level, uint16_t s, uint16_t d) {
  const uint8_t* a = Channels5(s);
  const uint8_t* b = Channels5(d);
  const auto& t = BlendTables.AddTable;
  return static_cast<uint16_t>(t[0][level][a[0]][b[0]] | t[1][level][a[1]][b[1]] | t[2][level][a[2]][b[2]]);
}

// Levels index the 32-step tables; anything outside 0..31 is taken as the
// nearest end rather than read outside them.
inline int ClampLevel(int level) { return std::clamp(level, 0, 31); }

// Weights and factors outside 0..1 would spill into the next channel; NaN is
// taken as 0.
inline float ClampUnit(float v) { return v > 0.0f ? std::min(v, 1.0f) : 0.0f; }

// Runs body(frame) over the clipped, locked frame; the blends' result.
template <typename Body>
int WithFrame(int x, int y, int object, int left, int top, int right, int bottom, Body body) {
  detail::SoftwareFrame frame;
  switch (detail::OpenSoftwareFrame(x, y, object, left, top, right, bottom, &frame)) {
    case detail::FrameOpen::Outside:
      return 1;
    case detail::FrameOpen::LockFailed:
      return 0;
    case detail::FrameOpen::Locked:
      break;
  }
  body(frame);
  detail::CloseSoftwareFrame(frame);
  return 1;
}

// The common blend: each non-zero source pixel s replaces the back-buffer
// pixel d under it with mix(s, d).
template <typename Mix>
int MixPixels(int x, int y, int object, int left, int top, int right, int bottom, Mix mix) {
  return WithFrame(x, y, object, left, top, right, bottom, [&](const detail::SoftwareFrame& f) {
    for (int j = 0; j < f.height; ++j) {
      const uint16_t* s = f.SourceRow(j);
      uint16_t* d = f.BackRow(j);
      for (int i = 0; i < f.width; ++i)
        if (s[i] != 0) d[i] = mix(s[i], d[i]);
    }
  });
}

}  // namespace qzDraw::blend
