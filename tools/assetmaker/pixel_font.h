#pragma once
// A small built-in 5x7 bitmap font for the captions painted into the menu,
// prompt and status pictures.

#include <string_view>

#include "shapes.h"

namespace assetmaker {

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
constexpr int kGlyphAdvance = 6;  // one blank column between letters

// Width in pixels of text drawn at scale, without the gap after the last letter.
int TextWidth(std::string_view text, int scale);

// Draws text with its top-left corner at (x, y); every font pixel becomes a
// scale x scale block coloured by shader. Throws for a character the font lacks.
void DrawText(Canvas& canvas, int x, int y, std::string_view text, int scale, const Shader& shader);

// Centred on the canvas horizontally, with a drop shadow one block down-right
// so that the letters stay readable over anything.
void DrawCaption(Canvas& canvas, int y, std::string_view text, int scale, const Shader& shader, Rgb shadow);

}  // namespace assetmaker
