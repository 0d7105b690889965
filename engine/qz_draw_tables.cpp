// The pixel layout of the back buffer, the integer sine table and the lookup
// tables of the software blends.
#include "engine/qz_draw_tables.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/qz_random.h"

PixelFormatInfo PixelFormat;
int SineTable[SineTableSize];
BlendTableSet BlendTables;

namespace {

// Shifts the mask down to bit 0, counting the shifts.
void Channel(uint32_t mask, uint32_t& max, uint16_t& shift, uint16_t& shift5) {
  max = mask;
  shift = 0;
  // A zero mask stops at once, leaving max 0 and shift 0.
  while (max != 0 && (max & 1u) == 0) {
    max >>= 1;
    ++shift;
  }
  // A 6-bit channel's top five bits start one bit higher.
  shift5 = static_cast<uint16_t>(shift + (max == 63 ? 1 : 0));
}

}  // namespace

namespace qzDraw {

PixelFormatInfo AnalysePixelFormat(uint32_t redMask, uint32_t greenMask, uint32_t blueMask) {
  PixelFormatInfo f{};
  Channel(redMask, f.redMax, f.redShift, f.redShift5);
  Channel(greenMask, f.greenMax, f.greenShift, f.greenShift5);
  Channel(blueMask, f.blueMax, f.blueShift, f.blueShift5);
  // Each channel's half maximum at its place. For 5-6-5 that is 0x7800 | 0x03E0 | 0x000F = 0x7BEF.
  f.halfMask = ((f.redMax / 2) << f.redShift) | ((f.greenMax / 2) << f.greenShift) |
               ((f.blueMax / 2) << f.blueShift);
  f.whitePixel = (f.redMax << f.redShift) | (f.greenMax << f.greenShift) | (f.blueMax << f.blueShift);
  f.redMask = redMask;
  f.greenMask = greenMask;
  f.blueMask = blueMask;
  return f;
}

void BuildSineTable() {
  for (int i = 0; i < SineTableSize; ++i)
    SineTable[i] = static_cast<int>(std::sin(i * 2.0 * std::numbers::pi / 360.0) * 360.0);
}

void BuildBlendTables() {
  const PixelFormatInfo& f = PixelFormat;
  BlendTableSet& t = BlendTables;
  const uint16_t place[3] = {f.redShift5, f.greenShift5, f.blueShift5};

  // Every pixel made of channel values at their shifts; 6-bit values halved.
  for (uint32_t r = 0; r <= f.redMax; ++r)
    for (uint32_t g = 0; g <= f.greenMax; ++g)
      for (uint32_t b = 0; b <= f.blueMax; ++b) {
        const uint32_t pixel = (r << f.redShift) | (g << f.greenShift) | (b << f.blueShift);
        // Pixels that do not fit in 16 bits get no entry.
        if (pixel > 0xFFFF) continue;
        t.PixelChannels[pixel][0] = static_cast<uint8_t>(f.redMax == 63 ? r >> 1 : r);
        t.PixelChannels[pixel][1] = static_cast<uint8_t>(f.greenMax == 63 ? g >> 1 : g);
        t.PixelChannels[pixel][2] = static_cast<uint8_t>(f.blueMax == 63 ? b >> 1 : b);
      }

  for (int c = 0; c < 3; ++c)
    for (int k = 0; k < 32; ++k)
      for (int s = 0; s < 32; ++s)
        for (int d = 0; d < 32; ++d) {
          // The source is dimmed by k and the destination by 31-k, and the two are added. Example:
          // k 10, s 20, d 25 give 10 + 4 = 14. The sum never passes 31.
          const int fade = std::max(s - k, 0) + std::max(d - (31 - k), 0);
          // shift5 places the five-bit result at the top of its channel, so a 6-bit green lands
          // one bit up.
          t.CrossFadeTable[c][k][s][d] = static_cast<uint16_t>(fade << place[c]);
          // The source is dimmed by k, then added to the destination and held at 31. Example: k 0,
          // s 20, d 20 give 31.
          const int add = std::min(std::max(s - k, 0) + d, 31);
          t.AddTable[c][k][s][d] = static_cast<uint16_t>(add << place[c]);
        }

  for (int c = 0; c < 3; ++c)
    for (int a = 0; a < 32; ++a)
      for (int b = 0; b < 32; ++b) t.SubtractTable[c][a][b] = static_cast<uint16_t>(std::max(a - b, 0) << place[c]);

  // 94 entries cover sums of three five-bit channels, up to 93. Each entry is the sum divided by
  // three.
  for (int i = 0; i < 94; ++i) t.GreyTable[i] = static_cast<uint16_t>(i / 3);
  // Each noise entry is Next() % 3, fixed when the tables are built.
  for (uint8_t& n : t.NoiseTable) n = static_cast<uint8_t>(qzRandom::Next() % 3);
}

}  // namespace qzDraw
