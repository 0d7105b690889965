// The effects that work on a region of the back buffer in place: flame,
// blur, noise and the disk mosaic. Regions are taken as given (not clipped
// to ClipRect), but only the part whose pixels, and the neighbours they
// read, lie on the back buffer is worked.
#include <cmath>

#include "engine/qz_effect.h"
#include "engine/qz_effect_internal.h"

EffectNoiseState EffectNoise;

namespace {

using qzDraw::blend::Channels5;
using qzDraw::blend::Place5;
using qzDraw::effect::AdvanceNoise;
using qzDraw::effect::AverageOfFour;
using qzDraw::effect::LockedBack;
using qzDraw::effect::NoiseAt;

// Each pixel at (x + c, y + r), r and c from 1 to height - 2 and width - 2,
// takes the pixel below it, except right after such a copy where the table
// holds 2: then the average of the four pixels around the one below it.
int FlameWalk(int x, int y, int width, int height, const bool fade[3], int& position, int& run) {
  LockedBack back;
  if (!back.ok()) return 0;
  // The walk reads a row below the region and a column on either side.
  const int rFirst = std::max(1, -y), rLast = std::min(height - 2, back.height() - 3 - y);
  const int cFirst = std::max(1, 1 - x), cLast = std::min(width - 2, back.width() - 2 - x);
  for (int r = rFirst; r <= rLast; ++r) {
    uint16_t* above = back.Row(y + r) + x;
    const uint16_t* row = back.Row(y + r + 1) + x;
    const uint16_t* below = back.Row(y + r + 2) + x;
    for (int c = cFirst; c <= cLast; ++c) {
      ++run;
      if (run < NoiseAt(position)) {
        above[c] = AverageOfFour(row[c - 1], row[c + 1], above[c], below[c], fade);
      } else {
        above[c] = row[c];
        run = 0;
        AdvanceNoise(position);
      }
    }
  }
  return 1;
}

// Each pixel inside the region's border the average of its four neighbours,
// left to right and top to bottom, so that its left and upper neighbours are
// already blurred.
int BlurWalk(int x, int y, int width, int height, const bool fade[3]) {
  LockedBack back;
  if (!back.ok()) return 0;
  const int rFirst = std::max(1, 1 - y), rLast = std::min(height - 2, back.height() - 2 - y);
  const int cFirst = std::max(1, 1 - x), cLast = std::min(width - 2, back.width() - 2 - x);
  for (int r = rFirst; r <= rLast; ++r) {
    uint16_t* row = back.Row(y + r) + x;
    const uint16_t* up = back.Row(y + r - 1) + x;
    const uint16_t* down = back.Row(y + r + 1) + x;
    for (int c = cFirst; c <= cLast; ++c) row[c] = AverageOfFour(row[c - 1], row[c + 1], up[c], down[c], fade);
  }
  return 1;
}

// Adds a NoiseTable value, shifted, to the flagged channels of every pixel.
int NoiseWalk(const bool add[3], int shift, int x, int y, int width, int height, int& position) {
  LockedBack back;
  if (!back.ok()) return 0;
  shift = qzDraw::effect::ClampShift(shift);
  const int rFirst = std::max(0, -y), rEnd = std::min(height, back.height() - y);
  const int cFirst = std::max(0, -x), cEnd = std::min(width, back.width() - x);
  for (int r = rFirst; r < rEnd; ++r) {
    uint16_t* row = back.Row(y + r) + x;
    for (int c = cFirst; c < cEnd; ++c) {
      const int k = NoiseAt(position) << shift;
      AdvanceNoise(position);
      const uint8_t* ch = Channels5(row[c]);
      int out[3];
      for (int n = 0; n < 3; ++n) out[n] = add[n] ? std::min(ch[n] + k, 31) : ch[n];
      row[c] = Place5(out[0], out[1], out[2]);
    }
  }
  return 1;
}

}  // namespace

namespace qzDraw {

int Flame(int x, int y, int width, int height) {
  const bool fade[3] = {false, false, false};
  return FlameWalk(x, y, width, height, fade, EffectNoise.flamePosition, EffectNoise.flameRun);
}

int FlameFade(int fadeRed, int fadeGreen, int fadeBlue, int x, int y, int width, int height) {
  const bool fade[3] = {fadeRed != 0, fadeGreen != 0, fadeBlue != 0};
  return FlameWalk(x, y, width, height, fade, EffectNoise.flameFadePosition, EffectNoise.flameFadeRun);
}

int Blur(int x, int y, int width, int height) {
  const bool fade[3] = {false, false, false};
  return BlurWalk(x, y, width, height, fade);
}

int BlurFade(int fadeRed, int fadeGreen, int fadeBlue, int x, int y, int width, int height) {
  const bool fade[3] = {fadeRed != 0, fadeGreen != 0, fadeBlue != 0};
  return BlurWalk(x, y, width, height, fade);
}

int Noise(int shift, int x, int y, int width, int height) {
  const bool add[3] = {true, true, true};
  return NoiseWalk(add, shift, x, y, width, height, EffectNoise.noisePosition);
}

int NoiseRGB(int addRed, int addGreen, int addBlue, int shift, int x, int y, int width, int height) {
  const bool add[3] = {addRed != 0, addGreen != 0, addBlue != 0};
  return NoiseWalk(add, shift, x, y, width, height, EffectNoise.noiseRGBPosition);
}

int CircleMosaic(int centreX, int centreY, int radius, int block) {
  LockedBack back;
  if (!back.ok()) return 0;
  // A block below one pixel would never move on.
  if (block < 1) return 1;
  // Offsets from the centre, cut at the screen.
  const int xFirst = std::max(-radius, -centreX), xEnd = std::min(radius, back.width() - centreX);
  const int yFirst = std::max(-radius, -centreY), yEnd = std::min(radius, back.height() - centreY);
  // Block corners are counted in 64 bits so that a huge block ends the walk.
  for (int64_t by = yFirst; by < yEnd; by += block)
    for (int64_t bx = xFirst; bx < xEnd; bx += block) {
      const uint16_t colour = back.At(centreX + static_cast<int>(bx), centreY + static_cast<int>(by));
      const int yStop = static_cast<int>(std::min<int64_t>(by + block, back.height() - centreY));
      const int xStop = static_cast<int>(std::min<int64_t>(bx + block, back.width() - centreX));
      for (int yy = static_cast<int>(by); yy < yStop; ++yy)
        for (int xx = static_cast<int>(bx); xx < xStop; ++xx)
          if (static_cast<int>(std::sqrt(static_cast<double>(xx) * xx + static_cast<double>(yy) * yy)) < radius)
            back.At(centreX + xx, centreY + yy) = colour;
    }
  return 1;
}

}  // namespace qzDraw
