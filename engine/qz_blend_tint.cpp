// Blends that draw the picture recoloured without reading the back buffer:
// channel masks, scaling, darkening and grey.
#include "engine/qz_blend.h"
#include "engine/qz_blend_internal.h"

namespace {

using qzDraw::blend::Channels5;
using qzDraw::blend::ClampLevel;
using qzDraw::blend::ClampUnit;
using qzDraw::blend::MixPixels;
using qzDraw::blend::NativeChannels;
using qzDraw::blend::Place5;

}  // namespace

namespace qzDraw {

// The kept mask is the OR of the chosen channels' masks from PixelFormat; with only keepRed set it
// is redMask, so each pixel keeps its red bits and loses green and blue.
int BlitChannels(int x, int y, int keepRed, int keepGreen, int keepBlue, int object, int left, int top,
                 int right, int bottom) {
  const uint16_t keep = static_cast<uint16_t>((keepRed ? PixelFormat.redMask : 0) |
                                              (keepGreen ? PixelFormat.greenMask : 0) |
                                              (keepBlue ? PixelFormat.blueMask : 0));
  // Written even where nothing is kept: the picture's shape shows as black.
  return MixPixels(x, y, object, left, top, right, bottom,
                   [keep](uint16_t s, uint16_t) { return static_cast<uint16_t>(s & keep); });
}

// Scales all three channels by the one factor k through BlitScaledRGB.
int BlitScaled(int x, int y, float k, int object, int left, int top, int right, int bottom) {
  return BlitScaledRGB(x, y, k, k, k, object, left, top, right, bottom);
}

int BlitScaledRGB(int x, int y, float kr, float kg, float kb, int object, int left, int top, int right,
                  int bottom) {
  const NativeChannels native;
  // Each factor goes through ClampUnit once here rather than once per pixel.
  const double factor[3] = {ClampUnit(kr), ClampUnit(kg), ClampUnit(kb)};
  return MixPixels(x, y, object, left, top, right, bottom, [&](uint16_t s, uint16_t) {
    uint16_t out = 0;
    // Each channel is read, multiplied, truncated toward zero and put back at its own place, then
    // ORed in; a channel of 20 with factor 0.5 becomes 10.
    for (int c = 0; c < 3; ++c) out |= native.Put(static_cast<int>(native.Get(s, c) * factor[c]), c);
    return out;
  });
}

int BlitDarken(int x, int y, int level, int object, int left, int top, int right, int bottom) {
  return BlitDarkenRGB(x, y, level, level, level, object, left, top, right, bottom);
}

int BlitDarkenRGB(int x, int y, int lr, int lg, int lb, int object, int left, int top, int right,
                  int bottom) {
  const auto& table = BlendTables.SubtractTable;
  // The table's last index is 31 minus the clamped level, so a level of 31 indexes with 0 and a
  // level of 0 with 31.
  const int darkening[3] = {31 - ClampLevel(lr), 31 - ClampLevel(lg), 31 - ClampLevel(lb)};
  return MixPixels(x, y, object, left, top, right, bottom, [&](uint16_t s, uint16_t) {
    const uint8_t* a = Channels5(s);
    // Each SubtractTable entry already stands at its channel's 5-bit place, so ORing the three
    // builds the whole pixel.
    return static_cast<uint16_t>(table[0][a[0]][darkening[0]] | table[1][a[1]][darkening[1]] |
                                 table[2][a[2]][darkening[2]]);
  });
}

int BlitGrey(int x, int y, int object, int left, int top, int right, int bottom) {
  return MixPixels(x, y, object, left, top, right, bottom, [](uint16_t s, uint16_t) {
    const uint8_t* a = Channels5(s);
    // Three 5-bit channels sum to at most 93, the last of GreyTable's 94 entries; the one grey
    // value then goes into all three channels.
    const int v = BlendTables.GreyTable[a[0] + a[1] + a[2]];
    return Place5(v, v, v);
  });
}

}  // namespace qzDraw
