// Drawing on the back buffer through its drawing context instead of through
// copies: text in the engine's standard style, the frame-rate overlay,
// lines, rectangles, polygons, curves, single pixels and an inverted
// rectangle; the screenshot writer; and the pair that hands the back
// buffer's context out. Colours are 0x00BBGGRR. None of it is clipped to
// ClipRect: it reaches the whole back buffer.
#pragma once
#include <cstdint>

#include "platform/display.h"

extern plat::DrawingContext* BackBufferDC;

// Frame-rate overlay state; the next measurement time is OverlayDeadline.
extern int FpsFrameCount;
extern float FpsCurrent;
extern float FpsHighest;
extern float FpsLowest;

struct GdiPoint {
  int32_t x, y;
};

namespace qzDraw {

// Text at (x, y) in the standard style: Gothic face, height 12, white on an
// opaque navy background.
void PrintText(int x, int y, const char* text);
// As PrintText, with the text formatted first; longer results than 255
// characters are cut.
void PrintTextF(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
// Call once per frame: shows the calls counted in the last two-second window
// halved, with the highest and lowest such rate, at the top-left corner.
void DrawFps();

// A solid line of `width` from (x1, y1) towards (x2, y2); a thin line leaves
// out its last pixel.
void Line(int x1, int y1, int x2, int y2, uint32_t colour, int width);
// Filled with `fill`, outlined with a pen of `penColour` and `penWidth`;
// right and bottom are exclusive.
void Rectangle(int left, int top, int right, int bottom, uint32_t fill, uint32_t penColour, int penWidth);
// Fill mode 0: outline only; otherwise a diagonal cross hatch in `colour`,
// its gaps left alone with fill mode 2 and painted `backColour` with others.
void Polygon(const GdiPoint* points, int count, uint32_t colour, uint32_t backColour, int width, int fillMode);
// Cubic curves through 1 + 3n points.
void Bezier(const GdiPoint* points, int count, uint32_t colour, int width);
void InvertRect(int left, int top, int right, int bottom);
void SetPixel(int x, int y, uint32_t colour);
void GetPixel(int x, int y, int* red, int* green, int* blue);

// 0 when done, else the device's failure code.
long GetBackBufferDC();
long ReleaseBackBufferDC();

// Writes the top-left width x height of the back buffer (cut to its size) as
// a 24-bit bitmap under the program folder; 1 when written, 0 when the back
// buffer cannot be locked, the area is empty or the file cannot be written.
int SaveScreenshot(const char* name, int width, int height);

}  // namespace qzDraw
