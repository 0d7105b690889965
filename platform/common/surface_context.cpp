// Drawing contexts on surfaces: single pixels by colour and the stretching
// copies of bitmaps and surfaces, as the desktop's drawing functions do them.
#include <algorithm>

#include "platform/common/surface_store.h"

namespace plat {
namespace {

// Source span [first, last) that destination step `i` of `destSize` covers
// when `sourceSize` pixels are spread over it; never empty.
void Span(int i, int destSize, int sourceSize, int& first, int& last) {
  first = static_cast<int>(static_cast<int64_t>(i) * sourceSize / destSize);
  last = static_cast<int>(static_cast<int64_t>(i + 1) * sourceSize / destSize);
  if (last <= first) last = first + 1;
}

// Stretches through `read(x, y)` (a source pixel already in the destination's
// layout). Several source pixels landing on one destination pixel are ANDed.
template <typename Read>
void Stretch(Surface& dst, const Rect& d, const Rect& s, Read read) {
  const int dw = d.right - d.left, dh = d.bottom - d.top;
  const int sw = s.right - s.left, sh = s.bottom - s.top;
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  const int x0 = std::max(d.left, 0), x1 = std::min(d.right, dst.width);
  const int y0 = std::max(d.top, 0), y1 = std::min(d.bottom, dst.height);
  for (int y = y0; y < y1; ++y) {
    int sy0, sy1;
    Span(y - d.top, dh, sh, sy0, sy1);
    uint16_t* row = dst.Row(y);
    for (int x = x0; x < x1; ++x) {
      int sx0, sx1;
      Span(x - d.left, dw, sw, sx0, sx1);
      uint16_t v = 0xFFFF;
      for (int yy = sy0; yy < sy1; ++yy)
        for (int xx = sx0; xx < sx1; ++xx) v &= read(s.left + xx, s.top + yy);
      row[x] = v;
    }
  }
}

bool Inside(int width, int height, const Rect& r) {
  return r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height;
}

}  // namespace

DrawingContext* GetDrawingContext(Surface* surface) {
  if (!surface || surface->lost || surface->Busy()) return nullptr;
  Unshare(*surface);
  surface->Touch();
  surface->contextHeld = true;
  surface->context.surface = surface;
  surface->context.lastColorRef = 0xFFFFFFFFu;
  return &surface->context;
}

void ReleaseDrawingContext(DrawingContext* context) {
  if (!context) return;
  context->surface->contextHeld = false;
}

void SetPixelColor(DrawingContext* context, int x, int y, uint32_t colorRef) {
  Surface& s = *context->surface;
  if (x < 0 || y < 0 || x >= s.width || y >= s.height) return;
  if (colorRef != context->lastColorRef) {
    context->lastPixel = ColorToPixel(colorRef, s.masks);
    context->lastColorRef = colorRef;
  }
  s.Row(y)[x] = context->lastPixel;
}

uint32_t GetPixelColor(DrawingContext* context, int x, int y) {
  const Surface& s = *context->surface;
  if (x < 0 || y < 0 || x >= s.width || y >= s.height) return 0xFFFFFFFFu;
  return PixelToColor(s.Row(y)[x], s.masks);
}

void StretchBitmap(DrawingContext* destination, const Rect& destRect, const Bitmap& source,
                   const Rect& sourceRect) {
  if (!destination || !Inside(source.width, source.height, sourceRect)) return;
  Surface& dst = *destination->surface;
  const PixelMasks masks = dst.masks;
  Stretch(dst, destRect, sourceRect, [&](int x, int y) {
    const uint32_t rgb = source.At(x, y);  // 0x00RRGGBB, while colours are 0x00BBGGRR
    return ColorToPixel((rgb >> 16) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16), masks);
  });
}

void StretchSurface(DrawingContext* destination, const Rect& destRect, DrawingContext* source,
                    const Rect& sourceRect) {
  if (!destination || !source) return;
  const Surface& src = *source->surface;
  if (!Inside(src.width, src.height, sourceRect)) return;
  if (destination->surface == source->surface) return;
  Stretch(*destination->surface, destRect, sourceRect, [&](int x, int y) { return src.Row(y)[x]; });
}

}  // namespace plat
