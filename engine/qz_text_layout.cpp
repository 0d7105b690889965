// The plain layout, the glyph drawing and colour guard it shares with the
// smoothed layout, and the typewriter.
#include "engine/qz_text_layout.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/qz_draw.h"
#include "engine/qz_font.h"
#include "engine/qz_font_internal.h"
#include "engine/qz_system.h"
#include "engine/qz_text.h"
#include "engine/qz_text_layout_internal.h"
#include "platform/encoding.h"

GlyphRect GlyphRectTable[GlyphRectCapacity];
int GlyphCount;
int LayoutCopyOn;
// The typewriter shows glyph entries 1 to RevealCount - 1: with three glyphs (GlyphCount 4) the
// value 4 shows all three, and 5 copies the whole box and ends.
int RevealCount;
float RevealTimer;

namespace {

// All three low bytes must be below 16: 0x0F0A05 becomes 0x101010, while 0x100000 stays because
// its top byte is exactly 16.
uint32_t Guarded(uint32_t colour) {
  const bool dark = (colour & 0xFF) < 16 && ((colour >> 8) & 0xFF) < 16 && ((colour >> 16) & 0xFF) < 16;
  return dark ? 0x101010u : colour;
}

// Source and destination share coordinates, since TextObject holds the text where it appears on
// screen.
void CopyBox(const GlyphRect& r) { qzDraw::Blit(r.left, r.top, TextObject, r.left, r.top, r.right, r.bottom); }

}  // namespace

namespace qzDraw {

namespace detail {

void GuardTextColours() {
  TextColor = Guarded(TextColor);
  TextBackColor = Guarded(TextBackColor);
}

bool IsHangingGlyph(std::string_view glyph) {
  // Built once, with each entry converted to CP932 so it matches the layout's Shift-JIS glyphs
  // byte for byte.
  static const std::vector<std::string> hanging = [] {
    std::vector<std::string> list;
    for (const char* g : {"、", "。", "，", "．", "・", "…", "‥", "”", "’", "（", "」", ",", ".", "　", " "})
      list.emplace_back(qzText::Cp932(g));
    return list;
  }();
  return std::find(hanging.begin(), hanging.end(), glyph) != hanging.end();
}

void DrawStyledGlyph(int x, int y, std::string_view glyph, uint16_t style, int shadowStep) {
  // The shadow is drawn first in the back colour so the glyph covers it. It lies one pixel further
  // along each bold axis so it stays under the thickened glyph.
  if (style & StyleShadow) {
    SetContextTextColor(TextBackColor);
    ContextText(x + shadowStep + ((style & StyleBoldAcross) ? 1 : 0),
                y + shadowStep + ((style & StyleBoldDown) ? 1 : 0), glyph);
  }
  SetContextTextColor(TextColor);
  ContextText(x, y, glyph);
  if (style & StyleBoldAcross) {
    ContextText(x + 1, y, glyph);
    if (style & StyleBoldDown) ContextText(x + 1, y + 1, glyph);
  }
  if (style & StyleBoldDown) ContextText(x, y + 1, glyph);
}

TextGlyph GlyphAt(std::string_view text, size_t at) {
  if (text[at] == '\n') return {text.substr(at, 1), true};
  // A lead byte at the very end has no trail byte and stands alone.
  const bool twoBytes = plat::IsCp932LeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size();
  return {text.substr(at, twoBytes ? 2 : 1), false};
}

GlyphRect& StartLayout(int x, int y) {
  GuardTextColours();
  GlyphRect& box = GlyphRectTable[0];
  box.left = x;
  box.top = y;
  GlyphCount = 1;
  return box;
}

void FinishLayout() {
  // The flag returns to 1 here, so PrepareText turns the copy off for one layout only.
  if (LayoutCopyOn == 1) CopyBox(GlyphRectTable[0]);
  RevealCount = 0;
  RevealTimer = 0;
  LayoutCopyOn = 1;
}

}  // namespace detail

void LayoutText(int x, int y, int right, int bottom, const char* textBytes, uint16_t style) {
  const std::string_view text(textBytes);
  detail::EndTextContext();
  ClearObject(TextObject);
  detail::BeginTextContext(SpriteObjectTable[TextObject].surface);
  detail::SetContextTransparent(true);

  int penX = x, penY = y;
  // The low style byte adds spacing: style 0x104 with a 12-pixel font gives 16, and a taller glyph
  // raises it.
  int lineHeight = (style & 0xFF) + FontHeight;
  GlyphRect& box = detail::StartLayout(x, y);

  for (size_t i = 0; i < text.size(); ++i) {
    // The table is full: the rest of the text is not laid out.
    if (GlyphCount >= GlyphRectCapacity) break;
    const detail::TextGlyph next = detail::GlyphAt(text, i);
    i += next.Length() - 1;
    const auto [glyph, lineBreak] = std::pair{next.bytes, next.lineBreak};
    int width = 0, height = 0;
    if (!lineBreak) {
      const plat::TextExtent size = detail::ContextTextExtent(glyph);
      // Shadow and bold across each widen the cell by one pixel: an 8-pixel glyph with both takes
      // 10.
      width = size.width + ((style & StyleShadow) ? 1 : 0) + ((style & StyleBoldAcross) ? 1 : 0);
      height = size.height + ((style & StyleShadow) ? 1 : 0) + ((style & StyleBoldDown) ? 1 : 0);
    }
    // The rectangle is recorded before the margin test; a glyph that ends the line is taken back
    // out by the decrement below.
    GlyphRectTable[GlyphCount++] = {penX, penY, penX + width, penY + height};
    penX += width;
    lineHeight = std::max(lineHeight, height);

    if (penX > right || lineBreak) {
      --GlyphCount;
      // A hanging glyph past the margin is drawn there without a rectangle. Any other overflowing
      // glyph is read again at the start of the next line, and a newline is consumed.
      if (penX > right && detail::IsHangingGlyph(glyph))
        detail::DrawStyledGlyph(penX - width, penY, glyph, style, 1);
      else if (!lineBreak)
        i -= next.Length();  // handled again on the next line
      penX = x;
      penY += lineHeight;
      // A line that cannot move down would never end.
      if (penY + lineHeight >= bottom || lineHeight <= 0) break;
    } else {
      // penX has already moved past the glyph, so penX - width is its left edge.
      detail::DrawStyledGlyph(penX - width, penY, glyph, style, 1);
      box.right = std::max(box.right, penX + width);
      box.bottom = std::max(box.bottom, penY + height);
    }
  }

  detail::EndTextContext();
  detail::FinishLayout();
  detail::BeginTextContext(BackBuffer);
}

void PrepareText(int x, int y, int right, int bottom, const char* text, uint16_t style) {
  LayoutCopyOn = 0;
  LayoutText(x, y, right, bottom, text, style);
}

int TypeText(float secondsPerGlyph) {
  // A zero speed or a finished reveal copies the whole box and pins RevealCount just past the last
  // glyph.
  if (secondsPerGlyph == 0 || RevealCount > GlyphCount) {
    CopyBox(GlyphRectTable[0]);
    RevealCount = GlyphCount + 1;
  } else {
    for (int k = 1; k < RevealCount && k < GlyphCount; ++k) CopyBox(GlyphRectTable[k]);
  }
  if (RevealCount > GlyphCount) return 1;
  // Frame time adds up until one interval passes; then one more glyph shows and any leftover time
  // is dropped.
  RevealTimer += FrameDelta;
  if (RevealTimer >= secondsPerGlyph) {
    RevealCount = std::min(RevealCount + 1, GlyphCount + 1);
    RevealTimer = 0;
  }
  return 0;
}

}  // namespace qzDraw
