#pragma once
// Craft are designed on a unit square and mapped onto their picture, so one
// design fits any cell size.

#include <algorithm>
#include <cmath>
#include <vector>

#include "shapes.h"

namespace assetmaker {

// Maps the unit square of a design onto a canvas rectangle; bank (-1..1)
// folds one half in, as for a craft rolling to one side.
struct DesignFrame {
  float left, top, width, height, bank = 0;

  Point operator()(float u, float v) const {
    const float du = u - 0.5f;
    const float fold = 1.0f - 0.5f * std::fabs(bank) * ((du < 0) == (bank > 0) ? 1.0f : 0.2f);
    return {left + (0.5f + du * fold - 0.08f * bank) * width, top + v * height};
  }
  std::vector<Point> operator()(const std::vector<Point>& design) const {
    std::vector<Point> placed;
    for (const Point& p : design) placed.push_back((*this)(p.x, p.y));
    return placed;
  }
  float Scale() const { return std::min(width, height); }
};

// The whole canvas less a key-black margin on every side.
inline DesignFrame FrameWithMargin(const Canvas& canvas, float margin) {
  return {margin, margin, canvas.width() - 2 * margin, canvas.height() - 2 * margin};
}

// Hull colour lit from the top-left, with panel seams every seam pixels.
inline Shader Plated(Rgb colour, const Canvas& canvas, float seam) {
  const Shader lit = Lit(colour, 0, 0, static_cast<float>(canvas.width()), static_cast<float>(canvas.height()));
  return [=](float x, float y) { return std::fmod(y, seam) < 1.0f ? lit(x, y) * 0.7f : lit(x, y); };
}

}  // namespace assetmaker
