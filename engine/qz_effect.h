// Pixel effects: copies that smear a picture's edge, displace the back
// buffer, map a texture through a table of polar coordinates or throw beams
// of light, and effects on a region of the back buffer in place (flame,
// blur, 2x and 4x enlargement, disk mosaic, noise).
//
// The copies from a sprite object place and clip like the software blends:
// (x, y) is where the source rectangle's top-left corner lands, and a source
// pixel of value 0 is not drawn. The in-place effects are not clipped to
// ClipRect; they work only on the part of their region (with the pixels
// read around it) that lies on the back buffer. Every operation returns 1,
// or 0 when a surface cannot be locked.
#pragma once
#include <cstdint>

// Where the flames, the noise and the glow read NoiseTable next, and the
// flames' run counters; each operation keeps its own, from call to call.
struct EffectNoiseState {
  int flamePosition, flameRun;
  int flameFadePosition, flameFadeRun;
  int noisePosition;
  int noiseRGBPosition;
  int glowPosition;
};
extern EffectNoiseState EffectNoise;

// A grid of texture coordinates built by qzDraw::BuildWarpTable: cell (row r,
// column c) at index r x gridWidth + c. Empty (all sizes 0) until built.
constexpr int WarpTableCapacity = 640 * 480;
struct WarpCell {
  int16_t u, v;
};
struct WarpTableState {
  int textureWidth, textureHeight;
  int gridWidth, gridHeight;
  WarpCell cells[WarpTableCapacity];
};
extern WarpTableState WarpTable;

namespace qzDraw {

// The picture copied up to column or row n (counted from the first drawn
// one), which then repeats to the far edge: direction 0 right (the copy
// runs to the screen's right edge), 1 left, 2 down (to the screen's bottom
// edge), 3 up. Left and up also fill the back buffer from the screen's edge
// to the picture with that column or row.
int BlitSmear(int x, int y, int direction, uint16_t n, int object, int left, int top, int right, int bottom);
// Under the picture's non-zero pixels the back buffer shows what lies further
// down, by the pixel's red level less 31 - 31 x level (level within 0..1).
int BlitDisplace(int x, int y, float level, int object, int left, int top, int right, int bottom);
// Fills WarpTable for a texture of textureWidth x textureHeight over a grid:
// the angle about the centre picks the texture column and the distance from
// it the row. centreX, centreY -1: the grid's middle; divisor -1: 8. Returns
// 0 and leaves the table empty for a grid beyond its capacity, a texture
// size outside 1..32767 or a distance or depth kind it does not know.
int BuildWarpTable(int textureWidth, int textureHeight, int gridWidth, int gridHeight, int centreX, int centreY,
                   int divisor, int centreMotion, int distanceKind, int depthKind);
// Draws the WarpTable grid at (x, y), every pixel taken from the object's
// texture at the cell's coordinates plus the scrolls (wrapping around).
int BlitWarpTable(int x, int y, int scrollU, int scrollV, int object);
// Beams of each picture pixel's colour, shifted down by the shifts and
// fading by one level a pixel, added around it in the directions of `beams`
// (0x40 up, 0x20 up-left, 0x80 up-right, 0x02 down, 0x01 down-left,
// 0x04 down-right, 0x08 left, 0x10 right); drawSource non-zero also draws
// the picture.
int BlitGlow(int x, int y, int redShift, int greenShift, int blueShift, uint16_t beams, int drawSource,
             int object, int left, int top, int right, int bottom);

// A rising flame: each pixel takes the one below it, or now and then the
// average around that one.
int Flame(int x, int y, int width, int height);
// Flame that also cools the channels whose fade flag is non-zero.
int FlameFade(int fadeRed, int fadeGreen, int fadeBlue, int x, int y, int width, int height);
// Each pixel inside the region's border the average of its four neighbours.
int Blur(int x, int y, int width, int height);
int BlurFade(int fadeRed, int fadeGreen, int fadeBlue, int x, int y, int width, int height);
// The region enlarged two (four) times in place from its top-left corner,
// through WorkObject, copied back clipped to ClipRect; dotted fills only the
// top-left pixel (2 x 2 pixels) of every block.
int Zoom2x(int x, int y, int width, int height, int dotted);
int Zoom4x(int x, int y, int width, int height, int dotted);
// Square blocks of `block` pixels inside the disk of `radius` about the
// centre, each in the colour of its top-left pixel.
int CircleMosaic(int centreX, int centreY, int radius, int block);
// NoiseTable values shifted left by `shift` added to every channel (to the
// flagged ones for NoiseRGB).
int Noise(int shift, int x, int y, int width, int height);
int NoiseRGB(int addRed, int addGreen, int addBlue, int shift, int x, int y, int width, int height);

}  // namespace qzDraw
