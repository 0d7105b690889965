// The rotated copies. Every one walks the destination rectangle row by row
// with integer steps of the turned source position (u, v), scaled by 360;
// they differ only in where the source sits in the destination and in how a
// position becomes a source pixel, which the samplers below say.
#include "engine/qz_rotate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <type_traits>

#include "engine/qz_blend_internal.h"
#include "engine/qz_draw.h"
#include "engine/qz_draw_internal.h"

namespace {

using qzDraw::blend::Channels5;
using qzDraw::blend::ClampUnit;
using qzDraw::blend::Place5;

// Callers turn bullets by "minus the heading" and the like; the table only
// covers 0..359 (plus the cosine's quarter turn).
int TableAngle(int angle) {
  const int a = angle % 360;
  return a < 0 ? a + 360 : a;
}

// The largest float below 2^31: positions beyond it are far outside any
// picture and would not fit an int.
constexpr float kFarAway = 2147483520.0f;

// Floor and ceiling of a / b for b != 0.
int64_t FloorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}
int64_t CeilDiv(int64_t a, int64_t b) { return -FloorDiv(-a, b); }

// The positions p (scaled by 360) whose truncated quotient p / 360 lies in
// first .. last: [*low, *high].
void PositionsWithQuotient(int64_t first, int64_t last, int64_t* low, int64_t* high) {
  *low = first > 0 ? 360 * first : 360 * first - 359;
  *high = last >= 0 ? 360 * last + 359 : 360 * last;
}

// Narrows the columns [*begin, *end) to those where start + i x step lies in
// [low, high].
void KeepColumns(int64_t start, int64_t step, int64_t low, int64_t high, int* begin, int* end) {
  int64_t b = *begin, e = *end;
  if (step == 0) {
    if (start < low || start > high) e = b;
  } else if (step > 0) {
    b = std::max(b, CeilDiv(low - start, step));
    e = std::min(e, FloorDiv(high - start, step) + 1);
  } else {
    b = std::max(b, CeilDiv(high - start, step));
    e = std::min(e, FloorDiv(low - start, step) + 1);
  }
  *begin = static_cast<int>(b);
  *end = static_cast<int>(std::max(b, e));
}

// The plain copy: the source sits centred in the destination.
struct Plain {
  int offX, offY;
  bool RowDrawn() const { return true; }
  void NextRow() {}
};

// Mirrored about the top and left edges and repeated.
struct Tile {
  int offX, offY, sw, sh;
  bool RowDrawn() const { return true; }
  void NextRow() {}
  bool Sample(int u, int v, int& su, int& sv) const {
    su = std::abs(u / 360 - offX) % sw;
    sv = std::abs(v / 360 - offY) % sh;
    return true;
  }
  uint16_t Colour(uint16_t p) const { return p; }
};

// Scaled by zoom; positions outside the rectangle are left to the range
// test, which a truncated value between -1 and 0 passes as 0.
struct Zoom {
  int offX, offY, sw, sh;
  float zoom;
  bool RowDrawn() const { return true; }
  void NextRow() {}
  static bool Scaled(int position, int off, float zoom, int size, int& out) {
    const float q = static_cast<float>(position / 360 - off) / zoom;
    if (!(q > -1.0f && q < static_cast<float>(size))) return false;
    out = static_cast<int>(q);
    return true;
  }
  bool Sample(int u, int v, int& su, int& sv) const {
    return Scaled(u, offX, zoom, sw, su) && Scaled(v, offY, zoom, sh, sv);
  }
  uint16_t Colour(uint16_t p) const { return p; }
};

// Scaled and repeated, with a zoom across and down that may change row by
// row, and an optional brightness per channel.
struct ZoomTile {
  int offX, offY, sw, sh;
  float zoomX, zoomXStep, zoomY, zoomYStep;
  bool shade = false;
  float kr = 1, kg = 1, kb = 1;
  bool RowDrawn() const { return zoomX > 0.0f && zoomY > 0.0f; }
  void NextRow() {
    zoomX += zoomXStep;
    zoomY += zoomYStep;
  }
  static bool Wrapped(int position, int off, float zoom, int size, int& out) {
    const float q = std::fabs(static_cast<float>(position / 360 - off) / zoom);
    if (!(q < kFarAway)) return false;
    out = static_cast<int>(q) % size;
    return true;
  }
  bool Sample(int u, int v, int& su, int& sv) const {
    return Wrapped(u, offX, zoomX, sw, su) && Wrapped(v, offY, zoomY, sh, sv);
  }
  uint16_t Colour(uint16_t p) const {
    if (!shade) return p;
    const uint8_t* c = Channels5(p);
    return Place5(static_cast<int>(c[0] * kr), static_cast<int>(c[1] * kg), static_cast<int>(c[2] * kb));
  }
};

// The destination rectangle is clipped to ClipRect (then, once locked, to the
// back buffer), and the source rectangle to its picture: positions that
// fall outside either are not drawn.
template <typename Sampler>
int RotateWalk(const plat::Rect& dest, int angle, int object, const plat::Rect& source, Sampler sampler) {
  const int dw = dest.right - dest.left, dh = dest.bottom - dest.top;
  const int sw = source.right - source.left, sh = source.bottom - source.top;
  // An empty source has nothing to show (and nothing to repeat).
  if (sw <= 0 || sh <= 0) return 1;

  int clipW = dw, clipH = dh, cx0 = 0, cy0 = 0;
  if (dest.left + clipW > ClipRect.right) clipW = ClipRect.right - dest.left;
  if (dest.top + clipH > ClipRect.bottom) clipH = ClipRect.bottom - dest.top;
  if (dest.left < ClipRect.left) cx0 = ClipRect.left - dest.left;
  if (dest.top < ClipRect.top) cy0 = ClipRect.top - dest.top;
  if (clipW < cx0 || clipH < cy0) return 1;

  plat::Surface* sourceSurface = nullptr;
  plat::LockedSurface src, back;
  if (!qzDraw::detail::LockObjectThenBack(object, &sourceSurface, &src, &back)) return 0;

  const int iMin = std::max(cx0, -dest.left), iMax = std::min(clipW, back.width - dest.left);
  const int jMin = std::max(cy0, -dest.top), jMax = std::min(clipH, back.height - dest.top);
  const int suLo = std::max(0, -source.left), suHi = std::min(sw, src.width - source.left);
  const int svLo = std::max(0, -source.top), svHi = std::min(sh, src.height - source.top);
  const size_t srcPitch = static_cast<size_t>(src.pitch / 2), backPitch = static_cast<size_t>(back.pitch / 2);

  const int a = TableAngle(angle);
  const int S = SineTable[a], C = SineTable[a + 90];
  const int hw = dw >> 1, hh = dh >> 1;
  const int uStart = 360 * hw - hw * C + hh * S, vStart = 360 * hh - hw * S - hh * C;

  if (iMin < iMax && suLo < suHi && svLo < svHi) {
    for (int j = 0; j < jMax; ++j) {
      if (j >= jMin && sampler.RowDrawn()) {
        // The row's walk starts from u = uRow, v = vRow at column 0.
        const int uRow = uStart - j * S, vRow = vStart + j * C;
        uint16_t* out = back.pixels + static_cast<size_t>(dest.top + j) * backPitch + dest.left;
        int begin = iMin, end = iMax;
        if constexpr (std::is_same_v<Sampler, Plain>) {
          // The plain copy reads the source only along one stretch of each
          // row: find it once, and the pixels in it need no range test.
          int64_t low, high;
          PositionsWithQuotient(int64_t{suLo} + sampler.offX, int64_t{suHi} - 1 + sampler.offX, &low, &high);
          KeepColumns(uRow, C, low, high, &begin, &end);
          PositionsWithQuotient(int64_t{svLo} + sampler.offY, int64_t{svHi} - 1 + sampler.offY, &low, &high);
          KeepColumns(vRow, S, low, high, &begin, &end);
          // Source column u / 360 + colBase, row v / 360 + rowBase.
          const int colBase = source.left - sampler.offX, rowBase = source.top - sampler.offY;
          int u = uRow + begin * C, v = vRow + begin * S;
          for (int i = begin; i < end; ++i, u += C, v += S) {
            const uint16_t p =
                src.pixels[static_cast<ptrdiff_t>(v / 360 + rowBase) * static_cast<ptrdiff_t>(srcPitch) + (u / 360 + colBase)];
            if (p != 0) out[i] = p;
          }
        } else {
          int u = uRow + begin * C, v = vRow + begin * S;
          for (int i = begin; i < end; ++i, u += C, v += S) {
            int su, sv;
            if (!sampler.Sample(u, v, su, sv) || su < suLo || su >= suHi || sv < svLo || sv >= svHi) continue;
            const uint16_t p = src.pixels[static_cast<size_t>(source.top + sv) * srcPitch + (source.left + su)];
            if (p != 0) out[i] = sampler.Colour(p);
          }
        }
      }
      sampler.NextRow();
    }
  }
  plat::UnlockSurface(sourceSurface);
  plat::UnlockSurface(BackBuffer);
  return 1;
}

}  // namespace

namespace qzDraw {

int BlitRotate(int left, int top, int right, int bottom, int angle, int object, int sourceLeft, int sourceTop,
               int sourceRight, int sourceBottom) {
  const int offX = ((right - left) - (sourceRight - sourceLeft)) >> 1;
  const int offY = ((bottom - top) - (sourceBottom - sourceTop)) >> 1;
  return RotateWalk({left, top, right, bottom}, angle, object, {sourceLeft, sourceTop, sourceRight, sourceBottom},
                    Plain{offX, offY});
}

int BlitRotateTile(int left, int top, int right, int bottom, int angle, int object, int sourceLeft,
                   int sourceTop, int sourceRight, int sourceBottom) {
  const int sw = sourceRight - sourceLeft, sh = sourceBottom - sourceTop;
  const int offX = ((right - left) - sw) >> 1, offY = ((bottom - top) - sh) >> 1;
  return RotateWalk({left, top, right, bottom}, angle, object, {sourceLeft, sourceTop, sourceRight, sourceBottom},
                    Tile{offX, offY, sw, sh});
}

int BlitRotateZoom(int left, int top, int right, int bottom, int angle, float zoom, int object, int sourceLeft,
                   int sourceTop, int sourceRight, int sourceBottom) {
  if (!(zoom > 0.0f)) return 1;
  const int sw = sourceRight - sourceLeft, sh = sourceBottom - sourceTop;
  // The scaled picture is what sits centred in the destination.
  const float zw = std::min(static_cast<float>(sw) * zoom, kFarAway);
  const float zh = std::min(static_cast<float>(sh) * zoom, kFarAway);
  const int offX = ((right - left) - static_cast<int>(zw)) >> 1;
  const int offY = ((bottom - top) - static_cast<int>(zh)) >> 1;
  return RotateWalk({left, top, right, bottom}, angle, object, {sourceLeft, sourceTop, sourceRight, sourceBottom},
                    Zoom{offX, offY, sw, sh, zoom});
}

int BlitRotateZoomTile(int left, int top, int right, int bottom, int angle, float zoom, int object,
                       int sourceLeft, int sourceTop, int sourceRight, int sourceBottom) {
  if (!(zoom > 0.0f)) return 1;
  const int sw = sourceRight - sourceLeft, sh = sourceBottom - sourceTop;
  const int offX = ((right - left) - sw) >> 1, offY = ((bottom - top) - sh) >> 1;
  return RotateWalk({left, top, right, bottom}, angle, object, {sourceLeft, sourceTop, sourceRight, sourceBottom},
                    ZoomTile{offX, offY, sw, sh, zoom, 0.0f, zoom, 0.0f});
}

int BlitRotateTileShade(int left, int top, int right, int bottom, int angle, float zoomX, float zoomXStep,
                        float zoomY, float zoomYStep, float kr, float kg, float kb, int object, int sourceLeft,
                        int sourceTop, int sourceRight, int sourceBottom) {
  const int sw = sourceRight - sourceLeft, sh = sourceBottom - sourceTop;
  const int offX = ((right - left) - sw) >> 1, offY = ((bottom - top) - sh) >> 1;
  return RotateWalk({left, top, right, bottom}, angle, object, {sourceLeft, sourceTop, sourceRight, sourceBottom},
                    ZoomTile{offX, offY, sw, sh, zoomX, zoomXStep, zoomY, zoomYStep, true, ClampUnit(kr),
                             ClampUnit(kg), ClampUnit(kb)});
}

}  // namespace qzDraw
