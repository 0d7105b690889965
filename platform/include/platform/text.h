// The text service: fonts found through the system's font configuration,
// Shift-JIS (CP932) text rendered into a surface's drawing context in the
// manner of the desktop's text output (cell top-left at the given point,
// solid glyphs without smoothing so that no dark fringe meets a colour key),
// extents, and word-wrapped output in a rectangle.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/display.h"

namespace plat {

// ---- installed fonts --------------------------------------------------------

// Character sets as the desktop names them.
constexpr int AnsiCharSet = 0;
constexpr int SymbolCharSet = 2;
constexpr int ShiftJisCharSet = 128;

struct InstalledFont {
  std::string faceCp932;  // the family name, CP932
  int charSet;            // ShiftJisCharSet when it covers Japanese, ...
};
// Calls `visit` once per installed family until it returns false.
using FontVisitor = bool (*)(const InstalledFont& font, void* context);
void EnumerateFonts(FontVisitor visit, void* context);

// The font file the system uses for a face name (UTF-8). The two standard
// Japanese faces "標準明朝" and "標準ゴシック" stand for the Mincho and the
// Gothic face installed with the program; any other name goes to the
// system's best match, as the desktop substitutes an unknown face.
struct FontFile {
  std::string path;
  int index = 0;
  std::string family;  // the family found, UTF-8
};
FontFile FindFontFile(std::string_view faceUtf8);

// ---- fonts -----------------------------------------------------------------

struct FontDescription {
  std::string faceCp932;
  int height = 0;      // > 0 cell height, < 0 character height, 0 default
  int escapement = 0;  // tenths of a degree, counter-clockwise
  int weight = 0;      // 700 and above draw bold
  bool italic = false;
  bool underline = false;
};
struct Font;
// Never null: a face that cannot be opened gives a font that draws nothing
// and measures 0.
Font* CreateFont(const FontDescription& description);
void ReleaseFont(Font* font);
// Height of the font's cell in pixels.
int FontCellHeight(const Font* font);

// ---- output ----------------------------------------------------------------

struct TextPaint {
  uint32_t color = 0x000000;      // 0x00BBGGRR
  uint32_t backColor = 0xFFFFFF;  // filled behind the text cell unless transparent
  bool transparent = false;
};

struct TextExtent {
  int width = 0;
  int height = 0;
};
// Advance width and cell height of a CP932 text (no font: 0 x 0).
TextExtent MeasureText(const Font* font, std::string_view cp932);

// Draws a CP932 text with its cell's top-left corner at (x, y); only pixels
// inside the surface (and inside `clip` when given) are written. Does
// nothing without a context or a font.
void DrawString(DrawingContext* context, const Font* font, int x, int y, std::string_view cp932,
                const TextPaint& paint, const Rect* clip = nullptr);

// Word-wrapped text in a rectangle: lines end at line breaks and where the
// next word would pass the right edge (a line may break after a space and
// before or after any double-byte glyph; a word wider than the rectangle
// stands alone on its line). Output is clipped to the rectangle.
enum class TextAlign { Left, Center, Right };
// Draws the lines top-down from the rectangle's top; returns the height of
// the text.
int DrawTextBox(DrawingContext* context, const Font* font, const Rect& box, std::string_view cp932,
                TextAlign align, const TextPaint& paint);
// The rectangle the wrapped text takes: same left and top, right at the
// widest line, bottom below the last line.
Rect MeasureTextBox(const Font* font, const Rect& box, std::string_view cp932);

}  // namespace plat
