// The pixel rules of the GDI-style shapes, over a drawing context.
#pragma once
#include <cstdint>

#include "engine/qz_gdi.h"

namespace qzDraw::detail {

// A context and the size of its surface, which bounds every walk.
struct Canvas {
  plat::DrawingContext* dc;
  int width, height;
};

// A solid pen: widths up to 1 draw thin lines that leave out their last
// pixel; wider pens are round and cover both ends.
struct Pen {
  uint32_t colour;
  int width;
};
void PenLine(const Canvas& canvas, const Pen& pen, int x1, int y1, int x2, int y2);
// The closed outline through the points.
void PenOutline(const Canvas& canvas, const Pen& pen, const GdiPoint* points, int count);

// Fills the polygon's inside (alternate rule, pixel centres, top-left edges
// in) through `paint(x, y)`.
using PixelPainter = void (*)(plat::DrawingContext* dc, int x, int y, const void* brush);
void FillPolygon(const Canvas& canvas, const GdiPoint* points, int count, PixelPainter paint,
                 const void* brush);

}  // namespace qzDraw::detail
