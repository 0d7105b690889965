// Pieces shared by the plain and the smoothed layout.
#pragma once
#include <cstdint>
#include <string_view>

#include "engine/qz_text_layout.h"
#include "platform/display.h"

namespace qzDraw::detail {

// Text and back colours too dark to tell from the copy's colour key become
// dark grey, so that no text is ever drawn in black.
void GuardTextColours();
// Whether a glyph may stand past the right margin.
bool IsHangingGlyph(std::string_view glyph);
// Draws one glyph with the style's shadow and bolds; `shadowStep` is how far
// the shadow falls (1 at normal size, 2 at double size).
void DrawStyledGlyph(int x, int y, std::string_view glyph, uint16_t style, int shadowStep);
// The glyph (or line break) at byte `at`, one or two bytes long.
struct TextGlyph {
  std::string_view bytes;
  bool lineBreak;
  size_t Length() const { return bytes.size(); }
};
TextGlyph GlyphAt(std::string_view text, size_t at);
// Starts a layout's record at (x, y): the colour guard, the box's origin and
// an empty glyph list. Returns the box.
GlyphRect& StartLayout(int x, int y);
// Ends a layout: the box copied to the back buffer unless the copy was turned
// off for this layout, the typewriter rewound, the copy on again.
void FinishLayout();

}  // namespace qzDraw::detail
