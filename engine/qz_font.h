// Fonts and text on surfaces: the installed-font table, the shared font
// description every text font is made from, the bracketing font operations
// that take a surface's drawing context, the text colours, and plain,
// rectangle-wrapped and measured text. Texts are Shift-JIS.
#pragma once
#include <cstdint>

#include "platform/display.h"
#include "platform/text.h"

constexpr int FontFaceNameCapacity = 36;
struct FontEntry {
  char faceName[FontFaceNameCapacity];
  int kind;  // 1 Shift-JIS, 3 symbol, 2 any other; -1 empty
  uint8_t charSet;
};
constexpr int FontTableSize = 200;
extern FontEntry FontTable[FontTableSize];
extern int FontCount;

// The font description, laid out as the desktop's: only height, width,
// escapement, weight, italic, underline, character set and face name are
// ever changed; the other fields stay 0.
constexpr int LogFontFaceCapacity = 32;
struct LogFont {
  int32_t lfHeight;
  int32_t lfWidth;
  int32_t lfEscapement;
  int32_t lfOrientation;
  int32_t lfWeight;
  uint8_t lfItalic;
  uint8_t lfUnderline;
  uint8_t lfStrikeOut;
  uint8_t lfCharSet;
  uint8_t lfOutPrecision;
  uint8_t lfClipPrecision;
  uint8_t lfQuality;
  uint8_t lfPitchAndFamily;
  char lfFaceName[LogFontFaceCapacity];
};
static_assert(sizeof(LogFont) == 60);
// Lives from qzDraw::InitFonts to qzDraw::FreeFonts.
extern LogFont* TextFont;

// Text state: the context taken from a surface, the font made last, what it
// replaced in the context, the height last asked for, the colours and the
// rectangles of the last boxed and measured texts.
extern plat::DrawingContext* TextDC;
extern plat::Font* FontHandle;
extern plat::Font* OldFont;
extern int FontHeight;
extern uint32_t TextColor;
extern uint32_t TextBackColor;
extern plat::Rect DrawTextRect;
extern plat::Rect TextMeasureRect;

namespace qzDraw {

void InitFonts();
// Called once per installed face; returns 0 to stop the listing.
int EnumFontProc(const char* faceName, uint8_t charSet);
void FreeFonts();

// Face selectors: 0 the standard Mincho face, 1 the standard Gothic face,
// others keep the face the description holds. Weight selectors: 0 normal,
// 1 bold, others "don't care".
void SetFont(int face, int height, int angle, int weight, int italic, int underline);
void SetFontByName(const char* faceName, int height, int angle, int weight, int italic, int underline);
void EndFont();
void SetLargeFont(int face, int size);
void SetLargeFontByName(const char* faceName, int size);
void EndLargeFont();

void SetTextColor(uint32_t color, uint32_t backColor, int transparent);
void Text(int x, int y, const char* text);
// Align 0 left, 1 centred, 2 right, each word-wrapped; other values draw
// nothing.
void DrawText(int left, int top, int right, int bottom, const char* text, int align);
// TextMeasureRect := the rectangle the wrapped text takes; nothing drawn.
void MeasureText(int left, int top, int right, int bottom, const char* text);

}  // namespace qzDraw
