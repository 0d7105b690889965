// The ripple warp: samples of the picture pushed down by a wave that is
// strongest along the vertical middle, zoomed and sheared.
#include <algorithm>
#include <cmath>

#include "engine/qz_blend.h"
#include "engine/qz_blend_internal.h"

namespace {

using qzDraw::blend::WithFrame;
using qzDraw::detail::SoftwareFrame;

// A displaced place truncated toward zero, or false when it is too far off to
// be an int (huge zooms).
bool Place(double v, int* out) {
  if (!(std::fabs(v) < 1e9)) return false;
  *out = static_cast<int>(v);
  return true;
}

}  // namespace

namespace qzDraw {

int BlitRipple(int x, int y, int amplitude, int frequency, int step, float zoom, float shear, int object,
               int left, int top, int right, int bottom) {
  return WithFrame(x, y, object, left, top, right, bottom, [&](const SoftwareFrame& f) {
    // A step below 1 would never move on.
    const int stride = std::max(step, 1);
    // The wave spans the rectangle from where clipping left its top and left.
    const float spanY = static_cast<float>(bottom - f.top);
    const float spanX = static_cast<float>(right - f.left);
    // Destinations are written wherever the wave puts them, so they are
    // checked against ClipRect and the back buffer one by one.
    const int clipLeft = std::max(ClipRect.left, 0), clipTop = std::max(ClipRect.top, 0);
    const int clipRight = std::min(ClipRect.right, f.backLock.width);
    const int clipBottom = std::min(ClipRect.bottom, f.backLock.height);
    const int backPitch = f.backLock.pitch / 2;
    for (int j = 0; j < f.height; j += stride) {
      const uint16_t* s = f.SourceRow(j);
      const float ny = 2.0f * j / spanY - 1.0f;
      for (int i = 0; i < f.width; i += stride) {
        const float nx = 2.0f * i / spanX - 1.0f;
        // The row term positive and the column term negative: a saddle, not a
        // bump.
        const double x2 = static_cast<double>(nx) * nx, y2 = static_cast<double>(ny) * ny;
        const float g = static_cast<float>(std::exp(y2 - x2));
        const float t = static_cast<float>((std::cos(frequency * std::sqrt(x2 + y2)) * g + 1.0) * amplitude / 2.0 + j);
        int tx, ty;
        if (!Place((i + j * static_cast<double>(shear)) * zoom, &tx) || !Place(static_cast<double>(t) * zoom, &ty))
          continue;
        const long dx = static_cast<long>(f.x) + tx, dy = static_cast<long>(f.y) + ty;
        if (dx < clipLeft || dx >= clipRight || dy < clipTop || dy >= clipBottom) continue;
        f.backLock.pixels[static_cast<size_t>(dy) * backPitch + dx] = s[i];
      }
    }
  });
}

}  // namespace qzDraw
