// Blends that mix the picture with the back buffer under it: weakened
// addition, cross-fade, subtraction and weighted mixes.
#include "engine/qz_blend.h"
#include "engine/qz_blend_internal.h"

namespace {

using qzDraw::blend::AddThroughTable;
using qzDraw::blend::Channels5;
using qzDraw::blend::ClampLevel;
using qzDraw::blend::ClampUnit;
using qzDraw::blend::CrossFade;
using qzDraw::blend::MixPixels;
using qzDraw::blend::NativeChannels;
using qzDraw::blend::WeighChannels;

}  // namespace

namespace qzDraw {

// The weakening is trunc(31 - 31 x level) on the clamped level, and it picks the addition table's
// level: 0.5 gives 31 - 15.5 = 15.5, so 15; 1 gives 0, the plain sum; 0 gives 31.
int BlitAddLevel(int x, int y, float level, int object, int left, int top, int right, int bottom) {
  // How much is taken off each source channel before the addition.
  const int weakening = static_cast<int>(31.0 - 31.0 * static_cast<double>(ClampUnit(level)));
  return MixPixels(x, y, object, left, top, right, bottom,
                   [weakening](uint16_t s, uint16_t d) { return AddThroughTable(weakening, s, d); });
}

int BlitFade(int x, int y, int level, int object, int left, int top, int right, int bottom) {
  // The same level goes to all three channels.
  return BlitFadeRGB(x, y, level, level, level, object, left, top, right, bottom);
}

int BlitFadeRGB(int x, int y, int lr, int lg, int lb, int object, int left, int top, int right, int bottom) {
  // Levels become fade-out indices, so level 31 gives 0, the plain source, and an out-of-range 40
  // is first clamped to 31.
  const int fadeOut[3] = {31 - ClampLevel(lr), 31 - ClampLevel(lg), 31 - ClampLevel(lb)};
  return MixPixels(x, y, object, left, top, right, bottom,
                   [&](uint16_t s, uint16_t d) { return CrossFade(s, d, fadeOut); });
}

int BlitSubtract(int x, int y, int object, int left, int top, int right, int bottom) {
  const auto& table = BlendTables.SubtractTable;
  return MixPixels(x, y, object, left, top, right, bottom, [&](uint16_t s, uint16_t d) {
    // Only the source's 5-bit red k is read; it picks the table entry for every back-buffer
    // channel.
    const int k = Channels5(s)[0];
    const uint8_t* b = Channels5(d);
    return static_cast<uint16_t>(table[0][b[0]][k] | table[1][b[1]][k] | table[2][b[2]][k]);
  });
}

int BlitAlpha(int x, int y, float a, int object, int left, int top, int right, int bottom) {
  return BlitAlphaRGB(x, y, a, a, a, object, left, top, right, bottom);
}

int BlitAlphaRGB(int x, int y, float ar, float ag, float ab, int object, int left, int top, int right,
                 int bottom) {
  // Channel shifts and maxima are read from PixelFormat once here, not once per pixel.
  const NativeChannels native;
  const float weight[3] = {ClampUnit(ar), ClampUnit(ag), ClampUnit(ab)};
  double source[3], back[3];
  for (int c = 0; c < 3; ++c) {
    // With a = 0.25 the source weighs 0.25 and the back buffer 0.75, whose weight is formed in
    // float first; a source channel of 20 over a back channel of 8 gives 5 + 6 = 11.
    source[c] = weight[c];
    back[c] = static_cast<float>(1.0f - weight[c]);
  }
  return MixPixels(x, y, object, left, top, right, bottom,
                   [&](uint16_t s, uint16_t d) { return WeighChannels(native, s, d, source, back); });
}

}  // namespace qzDraw
