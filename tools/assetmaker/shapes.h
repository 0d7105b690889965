#pragma once
// Filled shapes and glows on a Canvas, with soft (anti-aliased) edges.

#include <functional>
#include <vector>

#include "image.h"

namespace assetmaker {

struct Point {
  float x = 0, y = 0;
};

// The colour of a shape at a canvas position, so that shapes can carry
// gradients and panel lines.
using Shader = std::function<Rgb(float x, float y)>;
Shader Solid(Rgb colour);
// Lighter toward the top-left, darker toward the bottom-right of the box.
Shader Lit(Rgb colour, float left, float top, float width, float height);

void FillCircle(Canvas& canvas, Point centre, float radius, const Shader& shader);
void FillEllipse(Canvas& canvas, Point centre, float radiusX, float radiusY, const Shader& shader);
void FillRing(Canvas& canvas, Point centre, float outer, float inner, const Shader& shader);
// A thick line with round ends.
void FillCapsule(Canvas& canvas, Point a, Point b, float radius, const Shader& shader);
// Any simple polygon (even-odd rule).
void FillPolygon(Canvas& canvas, const std::vector<Point>& points, const Shader& shader);

// Additive light: brightness falls from colour at the centre to nothing at
// radius; a higher sharpness gives a tighter core.
void AddGlow(Canvas& canvas, Point centre, float radius, Rgb colour, float sharpness);
// The same around a line segment.
void AddLineGlow(Canvas& canvas, Point a, Point b, float radius, Rgb colour, float sharpness);

// Paints every key-black pixel that touches art with colour: a dark rim that
// keeps a sprite readable over any background.
void Outline(Canvas& canvas, Rgb colour);

// points mirrored around the vertical line x = axis, in reverse order, so that
// a half outline followed by its mirror is one closed polygon.
std::vector<Point> MirroredOutline(const std::vector<Point>& half, float axis);

}  // namespace assetmaker
