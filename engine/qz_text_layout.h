// Composed text: a word-wrapping layout that draws a Shift-JIS text glyph by
// glyph into TextObject (with hanging punctuation at the right margin, a drop
// shadow and two kinds of bold), records every glyph's rectangle and copies
// the result to the back buffer; a smoothed variant drawn at double size on
// LargeTextObject and reduced 2:1 over what the back buffer shows; and a
// typewriter that reveals the recorded glyphs one at a time.
#pragma once
#include <cstdint>

struct GlyphRect {
  int left, top, right, bottom;
};
// Entry 0 is the box of the last layout; entries 1 to GlyphCount - 1 the
// glyphs placed, in text order.
constexpr int GlyphRectCapacity = 3200;
extern GlyphRect GlyphRectTable[GlyphRectCapacity];
extern int GlyphCount;
// 1: a layout ends by copying its box to the back buffer.
extern int LayoutCopyOn;
extern int RevealCount;
extern float RevealTimer;

// Style bits of the layouts; the low byte is extra line spacing in pixels.
constexpr uint16_t StyleShadow = 0x100;
constexpr uint16_t StyleBoldAcross = 0x200;
constexpr uint16_t StyleBoldDown = 0x400;

namespace qzDraw {

// Between qzDraw::SetFont (and SetTextColor) and qzDraw::EndFont.
void LayoutText(int x, int y, int right, int bottom, const char* text, uint16_t style);
// Lays out without the copy, for the typewriter.
void PrepareText(int x, int y, int right, int bottom, const char* text, uint16_t style);
// Between qzDraw::SetLargeFont (and SetTextColor) and qzDraw::EndLargeFont.
void SmoothText(int x, int y, int right, int bottom, const char* text, uint16_t style);
void PrepareSmoothText(int x, int y, int right, int bottom, const char* text, uint16_t style);
// Reduces a rectangle of LargeTextObject 2:1 into TextObject at (dstX, dstY),
// mixing edge pixels with the back buffer there; 0 when a lock fails.
int SmoothCopy(int dstX, int dstY, int srcLeft, int srcTop, int srcRight, int srcBottom);
// Once per frame after a prepared layout; 1 once the whole text shows.
int TypeText(float secondsPerGlyph);

}  // namespace qzDraw
