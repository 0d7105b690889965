// Software blends: pictures mixed with what the back buffer already shows,
// computed pixel by pixel because the display copies can only overwrite.
//
// Every blend places and clips like qzDraw::Blit: (x, y) is where the source
// rectangle's top-left corner lands, the part outside ClipRect is cut, and a
// source pixel of value 0 leaves the back buffer as it is (but for
// BlitRipple, which copies every sample). Each returns 1 when it has drawn or
// had nothing to draw, 0 when a surface cannot be locked.
//
// Weights and factors run from 0 to 1, levels from 0 to 31 (31 = all of the
// source); values outside are taken as the nearest end.
#pragma once
#include <cstdint>

namespace qzDraw {

// Half the picture, half the back buffer.
int BlitHalf(int x, int y, int object, int left, int top, int right, int bottom);
// The picture's light added to the back buffer, each channel stopping at full
// intensity.
int BlitAdd(int x, int y, int object, int left, int top, int right, int bottom);
// a of the picture, 1 - a of the back buffer, per channel at full precision.
int BlitAlpha(int x, int y, float a, int object, int left, int top, int right, int bottom);
int BlitAlphaRGB(int x, int y, float ar, float ag, float ab, int object, int left, int top, int right,
                 int bottom);
// Cross-fade in 32 steps: level 31 shows the picture, 0 the back buffer.
int BlitFade(int x, int y, int level, int object, int left, int top, int right, int bottom);
int BlitFadeRGB(int x, int y, int lr, int lg, int lb, int object, int left, int top, int right,
                int bottom);
// Addition of a weakened picture: level 1 is BlitAdd, 0 adds nothing.
int BlitAddLevel(int x, int y, float level, int object, int left, int top, int right, int bottom);
// The picture's red level darkens all three channels of the back buffer.
int BlitSubtract(int x, int y, int object, int left, int top, int right, int bottom);
// The picture with only the kept channels (non-zero = keep).
int BlitChannels(int x, int y, int keepRed, int keepGreen, int keepBlue, int object, int left, int top,
                 int right, int bottom);
// The picture's channels scaled by k; the back buffer is not read.
int BlitScaled(int x, int y, float k, int object, int left, int top, int right, int bottom);
int BlitScaledRGB(int x, int y, float kr, float kg, float kb, int object, int left, int top, int right,
                  int bottom);
// The picture darkened in 32 steps: level 31 as it is, 0 black.
int BlitDarken(int x, int y, int level, int object, int left, int top, int right, int bottom);
int BlitDarkenRGB(int x, int y, int lr, int lg, int lb, int object, int left, int top, int right,
                  int bottom);
// The picture in grey.
int BlitGrey(int x, int y, int object, int left, int top, int right, int bottom);
// BlitAlphaRGB and BlitFadeRGB whose weights or levels move one step toward
// the plain picture every `step` columns (vertical = 0) or rows drawn past
// `start`.
int BlitAlphaRamp(int x, int y, float ar, float ag, float ab, int vertical, uint16_t start, int step,
                  int object, int left, int top, int right, int bottom);
int BlitFadeRamp(int x, int y, int lr, int lg, int lb, int vertical, uint16_t start, int step, int object,
                 int left, int top, int right, int bottom);
// The picture with its edge pixels averaged with the back buffer beside them.
int BlitSmoothEdge(int x, int y, int object, int left, int top, int right, int bottom);
// Each pixel the average of an n x n block of the picture.
int BlitBlur(int x, int y, int n, int object, int left, int top, int right, int bottom);
// Samples of the picture, every `step` pixels, moved to places displaced by
// a ripple, zoomed and sheared.
int BlitRipple(int x, int y, int amplitude, int frequency, int step, float zoom, float shear, int object,
               int left, int top, int right, int bottom);

}  // namespace qzDraw
