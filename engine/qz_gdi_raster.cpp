// Pixel rules of the GDI-style shapes: thin and wide pen lines and the
// alternate-rule polygon fill.
#include "engine/qz_gdi_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace qzDraw::detail {
namespace {

// A round pen tip of `width` pixels: a square for the small widths, a disc
// for the larger ones.
void Stamp(const Canvas& canvas, const Pen& pen, int x, int y) {
  // low and high are the tip's offsets around (x, y), so width 3 covers -1..1 and width 4 covers
  // -2..1, which leans even widths up and to the left.
  const int low = -(pen.width / 2), high = pen.width - 1 - pen.width / 2;
  // A tip wholly off the surface sets nothing; long lines can run far off it.
  if (x + high < 0 || y + high < 0 || x + low >= canvas.width || y + low >= canvas.height) return;
  // The disc is measured from the tip's own centre, which is -0.5 for even widths. Widths 2 and 3
  // fill their whole square (width 3's corners sit at 2 ≤ 2.25), while from width 4 on the corners
  // fall outside (4.5 > 4).
  const double centre = (low + high) / 2.0, radius2 = pen.width * pen.width / 4.0;
  for (int oy = low; oy <= high; ++oy)
    for (int ox = low; ox <= high; ++ox) {
      const double dx = ox - centre, dy = oy - centre;
      if (dx * dx + dy * dy <= radius2) plat::SetPixelColor(canvas.dc, x + ox, y + oy, pen.colour);
    }
}

}  // namespace

// A Bresenham walk for all directions: dy is kept negative, so one error term serves both axes.
void PenLine(const Canvas& canvas, const Pen& pen, int x1, int y1, int x2, int y2) {
  const bool wide = pen.width > 1;
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  // For (0,0) to (3,1): dx 3, dy -1, err 2. A thin pen sets (0,0), (1,0) and (2,1), then stops at
  // (3,1).
  int err = dx + dy, x = x1, y = y1;
  for (;;) {
    const bool last = x == x2 && y == y2;
    // A thin pen stops before the end point; a wide pen stamps it and leaves at the later check.
    if (last && !wide) break;
    if (wide)
      Stamp(canvas, pen, x, y);
    else
      plat::SetPixelColor(canvas.dc, x, y, pen.colour);
    if (last) break;
    const int e2 = 2 * err;
    // Both steps can fire in one pass, which makes a diagonal move.
    if (e2 >= dy) err += dy, x += sx;
    if (e2 <= dx) err += dx, y += sy;
  }
}

void PenOutline(const Canvas& canvas, const Pen& pen, const GdiPoint* points, int count) {
  for (int i = 0; i < count; ++i) {
    const GdiPoint& a = points[i];
    // The last edge wraps back to the first point. A thin pen leaves out each edge's end, which is
    // the next edge's start, so every vertex is set once.
    const GdiPoint& b = points[(i + 1) % count];
    PenLine(canvas, pen, a.x, a.y, b.x, b.y);
  }
}

void FillPolygon(const Canvas& canvas, const GdiPoint* points, int count, PixelPainter paint,
                 const void* brush) {
  // Fewer than three points enclose no area.
  if (count < 3) return;
  int minY = points[0].y, maxY = points[0].y;
  for (int i = 1; i < count; ++i) minY = std::min(minY, points[i].y), maxY = std::max(maxY, points[i].y);
  minY = std::max(minY, 0);
  // maxY is exclusive: the row at the lowest vertex has its centre below every edge, so it would
  // get no crossings.
  maxY = std::min(maxY, canvas.height);
  std::vector<double> crossings;
  for (int y = minY; y < maxY; ++y) {
    // Rows are sampled at pixel centres, and vertices are whole numbers, so no vertex ever lies on
    // the sample line and none is counted twice.
    const double yc = y + 0.5;
    crossings.clear();
    for (int i = 0; i < count; ++i) {
      const GdiPoint& a = points[i];
      const GdiPoint& b = points[(i + 1) % count];
      // Only edges that cross the centre line count; horizontal edges never do.
      if ((a.y <= yc) == (b.y <= yc)) continue;
      crossings.push_back(a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    // Alternate rule: the sorted crossings pair up first with second, third with fourth.
    for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
      const int first = std::max(static_cast<int>(std::ceil(crossings[k] - 0.5)), 0);
      // A pixel is inside when its centre is at or right of the left crossing and left of the
      // right one. Crossings at 0 and 10 fill x 0..9.
      const int end = std::min(static_cast<int>(std::ceil(crossings[k + 1] - 0.5)), canvas.width);
      for (int x = first; x < end; ++x) paint(canvas.dc, x, y, brush);
    }
  }
}

}  // namespace qzDraw::detail
