// Shapes, single pixels and the inverted rectangle on the back buffer, each
// holding the back buffer's context only for its own duration.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/qz_draw.h"
#include "engine/qz_draw_internal.h"
#include "engine/qz_gdi.h"
#include "engine/qz_gdi_raster.h"

// Null while no context has been handed out by GetBackBufferDC. The shape calls take their own
// short-lived context instead of this one.
plat::DrawingContext* BackBufferDC;

namespace {

using qzDraw::detail::Canvas;
using qzDraw::detail::Pen;

// Runs `draw` on the back buffer's context; nothing is drawn when the
// context cannot be had.
template <typename Draw>
void OnBackBuffer(Draw draw) {
  plat::DrawingContext* dc = plat::GetDrawingContext(BackBuffer);
  if (!dc) return;
  // The surface's size goes into the Canvas, so every raster walk stays inside it.
  draw(Canvas{dc, plat::SurfaceWidth(BackBuffer), plat::SurfaceHeight(BackBuffer)});
  plat::ReleaseDrawingContext(dc);
}

void PaintSolid(plat::DrawingContext* dc, int x, int y, const void* brush) {
  plat::SetPixelColor(dc, x, y, *static_cast<const uint32_t*>(brush));
}

// The desktop's diagonal cross hatch: an 8 x 8 tile with both diagonals,
// anchored at the surface's top-left corner.
struct HatchBrush {
  uint32_t colour;
  uint32_t backColour;
  bool transparent;
};
void PaintHatch(plat::DrawingContext* dc, int x, int y, const void* brush) {
  const HatchBrush& b = *static_cast<const HatchBrush*>(brush);
  // Pixels on either diagonal through multiples of 8. The extra +8 keeps the remainder
  // non-negative when x < y: x 1, y 9 gives 0, a line; x 2, y 5 gives 5, a gap.
  const bool line = (x + y) % 8 == 0 || ((x - y) % 8 + 8) % 8 == 0;
  if (line)
    plat::SetPixelColor(dc, x, y, b.colour);
  else if (!b.transparent)
    plat::SetPixelColor(dc, x, y, b.backColour);
}

GdiPoint CubicPoint(const GdiPoint* p, double t) {
  const double u = 1 - t;
  // The Bernstein weights sum to 1, so t 0 and 1 give the end points exactly before rounding.
  const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
  return {static_cast<int32_t>(std::lround(a * p[0].x + b * p[1].x + c * p[2].x + d * p[3].x)),
          static_cast<int32_t>(std::lround(a * p[0].y + b * p[1].y + c * p[2].y + d * p[3].y))};
}

}  // namespace

namespace qzDraw {

void Line(int x1, int y1, int x2, int y2, uint32_t colour, int width) {
  OnBackBuffer([&](const Canvas& c) { detail::PenLine(c, Pen{colour, width}, x1, y1, x2, y2); });
}

void Rectangle(int left, int top, int right, int bottom, uint32_t fill, uint32_t penColour, int penWidth) {
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  // A zero-width or zero-height rectangle draws nothing, not even its outline.
  if (right == left || bottom == top) return;
  OnBackBuffer([&](const Canvas& c) {
    const GdiPoint corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    // Because FillPolygon samples pixel centres, left 0 and right 10 fill columns 0..9.
    detail::FillPolygon(c, corners, 4, &PaintSolid, &fill);
    // The frame is pulled in by one so that it runs over the last filled column and row. It is
    // drawn after the fill, so it covers the fill's edge.
    const GdiPoint frame[4] = {{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}};
    detail::PenOutline(c, Pen{penColour, penWidth}, frame, 4);
  });
}

void Polygon(const GdiPoint* points, int count, uint32_t colour, uint32_t backColour, int width, int fillMode) {
  // With two points FillPolygon does nothing, and the outline runs there and back.
  if (!points || count < 2) return;
  OnBackBuffer([&](const Canvas& c) {
    if (fillMode != 0) {
      const HatchBrush brush{colour, backColour, fillMode == 2};
      detail::FillPolygon(c, points, count, &PaintHatch, &brush);
    }
    detail::PenOutline(c, Pen{colour, width}, points, count);
  });
}

void Bezier(const GdiPoint* points, int count, uint32_t colour, int width) {
  // count must be 1 + 3n with n ≥ 1. For example, 7 gives two curves that share point 3.
  if (!points || count < 4 || (count - 1) % 3 != 0) return;
  OnBackBuffer([&](const Canvas& c) {
    const Pen pen{colour, width};
    for (int s = 0; s + 3 < count; s += 3) {
      const GdiPoint* p = points + s;
      // Enough steps that each chord is a couple of pixels long.
      double reach = 0;
      for (int k = 0; k < 3; ++k) reach += std::hypot(p[k + 1].x - p[k].x, p[k + 1].y - p[k].y);
      // The control polygon's length bounds the curve's length. For (0,0), (10,0), (20,0), (30,0)
      // the reach is 30, which gives 15 steps of about 2 pixels each.
      const int steps = std::clamp(static_cast<int>(reach / 2), 1, 1024);
      GdiPoint from = p[0];
      for (int i = 1; i <= steps; ++i) {
        // The last step takes p[3] itself, so rounding leaves no gap before the next curve, which
        // starts there.
        const GdiPoint to = i == steps ? p[3] : CubicPoint(p, static_cast<double>(i) / steps);
        detail::PenLine(c, pen, from.x, from.y, to.x, to.y);
        from = to;
      }
    }
  });
}

void InvertRect(int left, int top, int right, int bottom) {
  OnBackBuffer([&](const Canvas& c) {
    // Limited to the surface. XOR with 0xFFFFFF inverts each channel, so inverting twice restores
    // the pixels.
    for (int y = std::max(top, 0); y < std::min(bottom, c.height); ++y)
      for (int x = std::max(left, 0); x < std::min(right, c.width); ++x)
        plat::SetPixelColor(c.dc, x, y, plat::GetPixelColor(c.dc, x, y) ^ 0xFFFFFFu);
  });
}

void SetPixel(int x, int y, uint32_t colour) {
  OnBackBuffer([&](const Canvas& c) { plat::SetPixelColor(c.dc, x, y, colour); });
}

void GetPixel(int x, int y, int* red, int* green, int* blue) {
  uint32_t colour = 0xFFFFFFFFu;  // what the desktop answers when nothing can be read
  // When no context can be had, each channel reads 255.
  OnBackBuffer([&](const Canvas& c) { colour = plat::GetPixelColor(c.dc, x, y); });
  *red = static_cast<int>(colour & 0xFF);
  *green = static_cast<int>((colour >> 8) & 0xFF);
  *blue = static_cast<int>((colour >> 16) & 0xFF);
}

long GetBackBufferDC() {
  // The context already handed out stays the one to give back.
  if (BackBufferDC) return detail::Code(plat::DisplayResult::Failed);
  BackBufferDC = plat::GetDrawingContext(BackBuffer);
  if (BackBufferDC) return detail::Code(plat::DisplayResult::Ok);
  // A lost surface is reported apart from other failures, so the caller can restore it.
  return detail::Code(plat::IsSurfaceLost(BackBuffer) ? plat::DisplayResult::SurfaceLost
                                                     : plat::DisplayResult::Failed);
}

long ReleaseBackBufferDC() {
  // A release with no context out fails.
  if (!BackBufferDC) return detail::Code(plat::DisplayResult::Failed);
  plat::ReleaseDrawingContext(BackBufferDC);
  BackBufferDC = nullptr;
  return detail::Code(plat::DisplayResult::Ok);
}

}  // namespace qzDraw
