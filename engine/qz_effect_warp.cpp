// The polar texture map: a table of texture coordinates per grid cell (the
// angle about a centre across, the distance from it down), and its drawing
// with scrolls that turn the texture about the centre or move it toward it.
#include <cmath>
#include <numbers>

#include "engine/qz_effect.h"
#include "engine/qz_effect_internal.h"

WarpTableState WarpTable;

namespace {

// The remainder that is never negative: a value reduced into 0 .. size - 1.
double Wrap(double value, int size) {
  double r = std::fmod(value, size);
  if (r < 0) r += size;
  return r;
}

int WrapInt(long long value, int size) {
  const long long r = value % size;
  return static_cast<int>(r < 0 ? r + size : r);
}

}  // namespace

namespace qzDraw {

int BuildWarpTable(int textureWidth, int textureHeight, int gridWidth, int gridHeight, int centreX, int centreY,
                   int divisor, int centreMotion, int distanceKind, int depthKind) {
  WarpTableState& t = WarpTable;
  t.textureWidth = t.textureHeight = t.gridWidth = t.gridHeight = 0;
  // Coordinates are stored as 16-bit values; the grid has a fixed capacity.
  const bool textureFits = textureWidth >= 1 && textureWidth <= 32767 && textureHeight >= 1 && textureHeight <= 32767;
  const bool gridFits = gridWidth >= 0 && gridHeight >= 0 &&
                        static_cast<long long>(gridWidth) * gridHeight <= WarpTableCapacity;
  if (!textureFits || !gridFits || distanceKind < 0 || distanceKind > 6 || depthKind < 0 || depthKind > 5) return 0;
  t.textureWidth = textureWidth;
  t.textureHeight = textureHeight;
  t.gridWidth = gridWidth;
  t.gridHeight = gridHeight;

  int cx = centreX == -1 ? gridWidth / 2 : centreX;
  int cy = centreY == -1 ? gridHeight / 2 : centreY;
  if (divisor == -1) divisor = 8;
  if (divisor < 2) divisor = 2;
  if (centreMotion == 1) cy = gridHeight;
  if (centreMotion == 3) cx = gridWidth;
  if (centreMotion == 4) cx = 0;
  const double T = textureHeight / (2.0 * std::tan(std::numbers::pi / divisor / 2.0));

  for (int i = 0; i < gridHeight; ++i) {
    if (centreMotion == 1) cy -= 1;
    if (centreMotion == 2) cx = gridWidth;
    if (centreMotion == 3) cx = std::max(cx - 1, 0);
    if (centreMotion == 4) cx = std::min(cx + 1, gridWidth);
    for (int j = 0; j < gridWidth; ++j) {
      if (centreMotion == 2) cx -= 1;
      const double dx = j - cx, dy = i - cy;
      const double ax = std::fabs(dx), ay = std::fabs(dy);
      double D = 0;
      switch (distanceKind) {
        case 0: D = std::sqrt(dx * dx + dy * dy); break;
        case 1: D = std::max(ax, ay); break;
        case 2: D = (ax + ay) / 2; break;
        case 3: D = std::min(ax, ay); break;
        case 4: D = ax; break;
        case 5: D = ay; break;
        default: D = cx; break;
      }
      double depthDivisor = 1;
      switch (depthKind) {
        case 0: depthDivisor = 32; break;
        case 1: depthDivisor = (ay + 1) / 10; break;
        case 2: depthDivisor = (ax + 1) / 10; break;
        case 3: depthDivisor = std::max(ax, ay); break;
        case 4: depthDivisor = (ax + ay) / 2; break;
        default: depthDivisor = std::min(ax, ay); break;
      }
      WarpCell& cell = t.cells[static_cast<size_t>(i) * gridWidth + j];
      const double u = std::trunc(std::atan2(dy, dx) * textureWidth / (2 * std::numbers::pi));
      cell.u = static_cast<int16_t>(Wrap(u, textureWidth));
      // At the centre, and on the rows and columns through it for some
      // kinds, the distance or the depth is 0 and the texture row is not
      // defined: those cells show the texture's first row.
      double v = 0;
      if (D != 0 && depthDivisor != 0) {
        const double Z = std::fabs(T / depthDivisor);
        v = std::trunc(Z * (std::sqrt(static_cast<double>(cx) * cx + static_cast<double>(cy) * cy) - D) / D);
      }
      cell.v = static_cast<int16_t>(std::isfinite(v) ? Wrap(v, textureHeight) : 0);
    }
  }
  return 1;
}

int BlitWarpTable(int x, int y, int scrollU, int scrollV, int object) {
  const WarpTableState& t = WarpTable;
  plat::Surface* source = nullptr;
  plat::LockedSurface src, back;
  if (!detail::LockObjectThenBack(object, &source, &src, &back)) return 0;
  if (t.textureWidth > 0 && t.textureHeight > 0) {
    // Scrolls of any sign wrap; the grid is drawn only where it lies on the
    // back buffer, and texture pixels beyond the picture are left out.
    const int su = WrapInt(scrollU, t.textureWidth), sv = WrapInt(scrollV, t.textureHeight);
    const int rFirst = std::max(0, -y), rEnd = std::min(t.gridHeight, back.height - y);
    const int cFirst = std::max(0, -x), cEnd = std::min(t.gridWidth, back.width - x);
    const size_t srcPitch = static_cast<size_t>(src.pitch / 2), backPitch = static_cast<size_t>(back.pitch / 2);
    for (int r = rFirst; r < rEnd; ++r) {
      const WarpCell* cells = t.cells + static_cast<size_t>(r) * t.gridWidth;
      uint16_t* out = back.pixels + static_cast<size_t>(y + r) * backPitch + x;
      for (int c = cFirst; c < cEnd; ++c) {
        const int u = (cells[c].u + su) % t.textureWidth, v = (cells[c].v + sv) % t.textureHeight;
        if (u < src.width && v < src.height) out[c] = src.pixels[static_cast<size_t>(v) * srcPitch + u];
      }
    }
  }
  plat::UnlockSurface(source);
  plat::UnlockSurface(BackBuffer);
  return 1;
}

}  // namespace qzDraw
