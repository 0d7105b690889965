/*
 * Draws anti-aliased filled shapes and additive glows onto a Canvas. Each fill clips the shape's
 * extent to a pixel box, estimates each pixel's coverage and blends the shader's colour in with
 * canvas.Over at that coverage. Circles, ellipses, rings and capsules get coverage from a signed
 * distance; polygons get it from four even-odd point tests per pixel. Glows instead add colour
 * with canvas.Add, fading with distance from a segment. Outline reads what is already drawn, so it
 * only rims art painted before it is called.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>

namespace assetmaker {
namespace {

struct Box {
  int left, top, right, bottom;  // right and bottom exclusive
};

// Floors the near edges and ceils the far ones, then adds one so the exclusive right and bottom
// still take in the last touched pixel; e.g. left -2.3 gives 0, and right 9.2 gives 11 before
// clamping to the width. If the extent lies off the canvas, left ends up at or past right and the
// callers' loops draw nothing.
Box Bounds(const Canvas& canvas, float left, float top, float right, float bottom) {
  return {std::max(0, static_cast<int>(std::floor(left))), std::max(0, static_cast<int>(std::floor(top))),
          std::min(canvas.width(), static_cast<int>(std::ceil(right)) + 1),
          std::min(canvas.height(), static_cast<int>(std::ceil(bottom)) + 1)};
}

// Fills by a signed distance (negative inside): a one-pixel soft edge.
template <typename Distance>
void FillByDistance(Canvas& canvas, Box box, Distance distance, const Shader& shader) {
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      // A pixel centre exactly on the edge (distance 0) gets half coverage; 0.5 or more inside is
      // fully covered, and 0.5 or more outside is skipped.
      const float coverage = std::clamp(0.5f - distance(px, py), 0.0f, 1.0f);
      if (coverage > 0.0f) canvas.Over(x, y, shader(px, py), coverage);
    }
  }
}

float SegmentDistance(Point p, Point a, Point b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float lengthSquared = dx * dx + dy * dy;
  // Projects p onto the segment's line; a zero-length segment takes t = 0, so the result is the
  // plain distance to a.
  float t = lengthSquared > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0.0f;
  t = std::clamp(t, 0.0f, 1.0f);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool InsidePolygon(const std::vector<Point>& points, float x, float y) {
  bool inside = false;
  // j trails i and starts at the last vertex, so the closing edge from the last point back to the
  // first is tested too.
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Point& a = points[i];
    const Point& b = points[j];
    // The first test requires the edge to straddle the horizontal line through y, which also keeps
    // b.y - a.y nonzero for the division; each crossing to the right of x flips the even-odd
    // state.
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

}  // namespace

Shader Solid(Rgb colour) {
  return [colour](float, float) { return colour; };
}

Shader Lit(Rgb colour, float left, float top, float width, float height) {
  return [=](float x, float y) {
    // across is 0 at the box's top-left corner and 1 at its bottom-right, so the factor runs from
    // 1.25 down to 0.65; the box centre gives 0.5 and a factor of 0.95.
    const float across = ((x - left) / width + (y - top) / height) * 0.5f;
    return colour * (1.25f - 0.6f * std::clamp(across, 0.0f, 1.0f));
  };
}

void FillCircle(Canvas& canvas, Point centre, float radius, const Shader& shader) {
  FillEllipse(canvas, centre, radius, radius, shader);
}

void FillEllipse(Canvas& canvas, Point centre, float radiusX, float radiusY, const Shader& shader) {
  const Box box = Bounds(canvas, centre.x - radiusX - 1, centre.y - radiusY - 1, centre.x + radiusX + 1,
                         centre.y + radiusY + 1);
  // The normalised distance is scaled by the smaller radius to approximate pixels; for a circle it
  // is exact.
  const float scale = std::min(radiusX, radiusY);
  FillByDistance(
      canvas, box,
      [&](float x, float y) {
        const float nx = (x - centre.x) / radiusX, ny = (y - centre.y) / radiusY;
        return (std::sqrt(nx * nx + ny * ny) - 1.0f) * scale;
      },
      shader);
}

void FillRing(Canvas& canvas, Point centre, float outer, float inner, const Shader& shader) {
  const Box box = Bounds(canvas, centre.x - outer - 1, centre.y - outer - 1, centre.x + outer + 1, centre.y + outer + 1);
  FillByDistance(
      canvas, box,
      [&](float x, float y) {
        const float d = std::hypot(x - centre.x, y - centre.y);
        // Negative only in the band between the radii: beyond outer the first term is positive,
        // and inside inner the second term is.
        return std::max(d - outer, inner - d);
      },
      shader);
}

void FillCapsule(Canvas& canvas, Point a, Point b, float radius, const Shader& shader) {
  const Box box = Bounds(canvas, std::min(a.x, b.x) - radius - 1, std::min(a.y, b.y) - radius - 1,
                         std::max(a.x, b.x) + radius + 1, std::max(a.y, b.y) + radius + 1);
  FillByDistance(
      canvas, box, [&](float x, float y) { return SegmentDistance({x, y}, a, b) - radius; }, shader);
}

void FillPolygon(Canvas& canvas, const std::vector<Point>& points, const Shader& shader) {
  if (points.size() < 3) return;
  float left = points[0].x, right = left, top = points[0].y, bottom = top;
  for (const Point& p : points) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  // No padding is needed, since every sample point lies inside the polygon's own extent.
  const Box box = Bounds(canvas, left, top, right, bottom);
  // Four samples per pixel give the edges a soft step.
  static constexpr float kOffsets[4][2] = {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      int hits = 0;
      for (const auto& o : kOffsets) hits += InsidePolygon(points, x + o[0], y + o[1]) ? 1 : 0;
      // Coverage is hits / 4, so only 0.25, 0.5, 0.75 or 1 are possible; the colour is sampled
      // once, at the pixel centre.
      if (hits > 0) canvas.Over(x, y, shader(x + 0.5f, y + 0.5f), hits / 4.0f);
    }
  }
}

void AddGlow(Canvas& canvas, Point centre, float radius, Rgb colour, float sharpness) {
  // With a equal to b the segment has zero length, so the falloff depends only on the distance to
  // centre.
  AddLineGlow(canvas, centre, centre, radius, colour, sharpness);
}

void AddLineGlow(Canvas& canvas, Point a, Point b, float radius, Rgb colour, float sharpness) {
  if (radius <= 0) return;
  const Box box = Bounds(canvas, std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius,
                         std::max(a.x, b.x) + radius, std::max(a.y, b.y) + radius);
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      // Falloff is 1 on the segment and 0 at radius; e.g. radius 10, distance 5 and sharpness 2
      // add 0.25 of colour.
      const float falloff = 1.0f - SegmentDistance({x + 0.5f, y + 0.5f}, a, b) / radius;
      if (falloff > 0.0f) canvas.Add(x, y, colour * std::pow(falloff, sharpness));
    }
  }
}

void Outline(Canvas& canvas, Rgb colour) {
  auto isArt = [&](int x, int y) {
    const Rgb p = canvas.Get(x, y);
    return p.r + p.g + p.b > 0.0f;
  };
  // Rim pixels are gathered first and painted afterwards, so pixels painted in this pass never
  // count as art for their neighbours and the rim stays one pixel wide.
  std::vector<Point> rim;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      if (isArt(x, y)) continue;
      if (isArt(x - 1, y) || isArt(x + 1, y) || isArt(x, y - 1) || isArt(x, y + 1))
        rim.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
  }
  for (const Point& p : rim) canvas.Set(static_cast<int>(p.x), static_cast<int>(p.y), colour);
}

std::vector<Point> MirroredOutline(const std::vector<Point>& half, float axis) {
  std::vector<Point> whole = half;
  // The half is followed by its mirror in reverse; e.g. half {(0.5,0.1),(0.7,0.5)} on axis 0.5
  // gives (0.5,0.1),(0.7,0.5),(0.3,0.5),(0.5,0.1).
  for (auto it = half.rbegin(); it != half.rend(); ++it) whole.push_back({2 * axis - it->x, it->y});
  return whole;
}

}  // namespace assetmaker
