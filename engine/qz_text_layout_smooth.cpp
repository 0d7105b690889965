// The smoothed layout: each line segment drawn at double size on
// LargeTextObject, then reduced 2:1 into TextObject with its edge pixels
// mixed into what the back buffer shows there.
#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/qz_draw.h"
#include "engine/qz_font.h"
#include "engine/qz_globals.h"
#include "engine/qz_font_internal.h"
#include "engine/qz_text_layout.h"
#include "engine/qz_text_layout_internal.h"

namespace {

plat::Surface* LargeSurface() { return SpriteObjectTable[LargeTextObject].surface; }

void StartLargeContext() {
  qzDraw::detail::BeginTextContext(LargeSurface());
  qzDraw::detail::SetContextTransparent(true);
}

struct Locks {
  plat::LockedSurface large, text, back;
};

uint16_t At(const plat::LockedSurface& s, int x, int y) {
  return s.pixels[static_cast<size_t>(y) * (s.pitch / 2) + x];
}

// One destination pixel from the 3 x 3 block around its source centre; the
// column left of the first column and the row above the first row are left
// out. Returns false when the block holds no text pixel.
bool Reduce(const Locks& l, int cx, int cy, bool firstColumn, bool firstRow, uint16_t background,
            uint16_t* out) {
  const PixelFormatInfo& f = PixelFormat;
  const int shifts[3] = {f.redShift5, f.greenShift5, f.blueShift5};
  int sum[3] = {0, 0, 0};
  int n = 0;
  for (int dy = firstRow ? 0 : -1; dy <= 1; ++dy)
    for (int dx = firstColumn ? 0 : -1; dx <= 1; ++dx) {
      const int sx = cx + dx, sy = cy + dy;
      if (sx < 0 || sy < 0 || sx >= l.large.width || sy >= l.large.height) continue;
      const uint16_t p = At(l.large, sx, sy);
      if (p == 0) continue;
      ++n;
      for (int c = 0; c < 3; ++c) sum[c] += (p >> shifts[c]) & 31;
    }
  if (n == 0) return false;
  uint16_t result = 0;
  for (int c = 0; c < 3; ++c) {
    int v = sum[c] + 31;
    if (n < 8) v += ((background >> shifts[c]) & 31) * (8 - n);
    result = static_cast<uint16_t>(result | (std::min(v / 8, 31) << shifts[c]));
  }
  *out = result;
  return true;
}

}  // namespace

namespace qzDraw {

int SmoothCopy(int dstX, int dstY, int srcLeft, int srcTop, int srcRight, int srcBottom) {
  int w = (srcRight - srcLeft) / 2, h = (srcBottom - srcTop) / 2;
  if (dstX + w > ClipRect.right) w = ClipRect.right - dstX;
  if (dstY + h > ClipRect.bottom) h = ClipRect.bottom - dstY;
  if (dstX < ClipRect.left) {
    const int k = ClipRect.left - dstX;
    srcLeft += 2 * k, w -= k, dstX = ClipRect.left;
  }
  if (dstY < ClipRect.top) {
    const int k = ClipRect.top - dstY;
    srcTop += 2 * k, h -= k, dstY = ClipRect.top;
  }
  if (w < 0 || h < 0) return 1;

  Locks l;
  plat::Surface* text = SpriteObjectTable[TextObject].surface;
  if (plat::LockSurface(LargeSurface(), &l.large) != plat::DisplayResult::Ok) return 0;
  if (plat::LockSurface(text, &l.text) != plat::DisplayResult::Ok) {
    plat::UnlockSurface(LargeSurface());
    return 0;
  }
  if (plat::LockSurface(BackBuffer, &l.back) != plat::DisplayResult::Ok) {
    plat::UnlockSurface(text);
    plat::UnlockSurface(LargeSurface());
    return 0;
  }
  // A clip rectangle set beyond the surfaces must not take the walk out of
  // them.
  w = std::min({w, l.text.width - dstX, l.back.width - dstX});
  h = std::min({h, l.text.height - dstY, l.back.height - dstY});
  for (int j = 0; j < h && dstY >= 0; ++j)
    for (int i = 0; i < w && dstX >= 0; ++i) {
      uint16_t pixel;
      if (Reduce(l, srcLeft + 2 * i, srcTop + 2 * j, i == 0, j == 0, At(l.back, dstX + i, dstY + j), &pixel))
        l.text.pixels[static_cast<size_t>(dstY + j) * (l.text.pitch / 2) + dstX + i] = pixel;
    }
  plat::UnlockSurface(BackBuffer);
  plat::UnlockSurface(text);
  plat::UnlockSurface(LargeSurface());
  return 1;
}

void SmoothText(int x, int y, int right, int bottom, const char* textBytes, uint16_t style) {
  const std::string_view text(textBytes);
  ClearObject(TextObject);
  detail::EndTextContext();
  ClearObject(LargeTextObject);
  StartLargeContext();

  int originX = x, originY = y, bx = 0;
  int lineHeight = (style & 0xFF) + FontHeight;
  GlyphRect& box = detail::StartLayout(x, y);

  // Reduces the segment drawn so far into TextObject.
  auto reduceSegment = [&] {
    detail::EndTextContext();
    int h = lineHeight;
    if (originY + lineHeight / 2 > bottom) h -= 2 * (originY + lineHeight / 2 - bottom);
    box.right = std::max(box.right, originX + bx / 2);
    box.bottom = std::max(box.bottom, originY + h / 2);
    SmoothCopy(originX, originY, 0, 0, bx, h);
  };

  for (size_t i = 0; i < text.size(); ++i) {
    if (GlyphCount >= GlyphRectCapacity) break;  // the table is full
    const detail::TextGlyph next = detail::GlyphAt(text, i);
    i += next.Length() - 1;
    const auto [glyph, lineBreak] = std::pair{next.bytes, next.lineBreak};
    int width = 0, height = 0;
    if (!lineBreak) {
      detail::DrawStyledGlyph(bx, 0, glyph, style, 2);
      const plat::TextExtent size = detail::ContextTextExtent(glyph);
      width = size.width + (size.width & 1);
      height = size.height + (size.height & 1);
      if (style & StyleShadow) width += 2, height += 2;
      if (style & StyleBoldAcross) width += 1;
      if (style & StyleBoldDown) height += 1;
    }
    const int left = originX + bx / 2;
    GlyphRectTable[GlyphCount++] = {left, originY, left + width / 2, originY + height / 2};
    bx += width;
    lineHeight = std::max(lineHeight, height);

    const bool pastMargin = originX + bx / 2 >= right;
    if (!pastMargin && bx < ScreenWidth && !lineBreak) continue;
    --GlyphCount;
    const bool hangs = pastMargin && detail::IsHangingGlyph(glyph);
    if (!hangs && !lineBreak) {
      bx -= width;
      i -= next.Length();  // handled again on the next segment
    }
    reduceSegment();
    ClearObject(LargeTextObject);
    StartLargeContext();
    originX += bx / 2;
    // A segment that took nothing would be tried again forever: the glyph
    // goes to a new line instead.
    if (originX + width / 2 >= right || lineBreak || bx == 0) {
      originX = x;
      originY += lineHeight / 2;
      if (lineHeight / 2 <= 0) break;
    }
    bx = 0;
    lineHeight = (style & 0xFF) + FontHeight;
    if (originY >= bottom) break;
  }
  if (bx != 0) {
    reduceSegment();
    StartLargeContext();
  }

  detail::FinishLayout();
}

void PrepareSmoothText(int x, int y, int right, int bottom, const char* text, uint16_t style) {
  LayoutCopyOn = 0;
  SmoothText(x, y, right, bottom, text, style);
}

}  // namespace qzDraw
