// Fonts and text: the font table, the shared description, the bracketing font
// operations, colours and text output.
#include "engine/qz_font.h"

#include <algorithm>
#include <cstring>

#include "engine/qz_draw.h"
#include "engine/qz_font_internal.h"
#include "engine/qz_text.h"
#include "engine/qz_text_layout.h"
#include "platform/encoding.h"

// Filled by EnumFontProc in the order the platform lists fonts; only the first FontCount entries
// are valid, and InitFonts resets every entry to kind -1 first.
FontEntry FontTable[FontTableSize];
int FontCount;
// Created by InitFonts and deleted by FreeFonts; every Set*Font call returns at once while it is
// null.
LogFont* TextFont;
plat::DrawingContext* TextDC;
plat::Font* FontHandle;
plat::Font* OldFont;
int FontHeight;
uint32_t TextColor;
uint32_t TextBackColor;
// Holds the last box passed to DrawText, even when nothing was drawn.
plat::Rect DrawTextRect;
plat::Rect TextMeasureRect;

namespace {

// What the context holds besides its surface.
struct ContextState {
  plat::Font* font = nullptr;
  plat::TextPaint paint;
};
// Reset on every take and release of a context, so a font or paint never carries over into the
// next context.
ContextState Context;

// Only faces 0 and 1 have a name; any other gives null, and SetStandardFace then keeps the
// previous face name.
const char* StandardFace(int face) {
  if (face == 0) return qzText::Cp932("標準明朝");
  if (face == 1) return qzText::Cp932("標準ゴシック");
  return nullptr;
}

// 0 gives 400 and 1 gives 700; any other selector gives 0.
int WeightOf(int selector) { return selector == 0 ? 400 : selector == 1 ? 700 : 0; }

// Copies a face name into the description; a name longer than the field is
// cut at a glyph boundary rather than run past it.
void SetFaceName(const char* name) {
  // Stops before a glyph that would pass byte capacity - 1, which leaves room for the terminator.
  // With a capacity of 32, a two-byte glyph starting at byte 30 needs 30 + 2 > 31 bytes, so the
  // copy ends at 30.
  size_t end = 0;
  const size_t length = std::strlen(name);
  while (end < length) {
    size_t step = plat::IsCp932LeadByte(static_cast<unsigned char>(name[end])) ? 2 : 1;
    if (end + step > LogFontFaceCapacity - 1) break;
    end += step;
  }
  // A lead byte at the very end of the name steps one past its length; this brings end back to the
  // length.
  end = std::min(end, length);
  std::memcpy(TextFont->lfFaceName, name, end);
  // Zeroing the rest of the field leaves no bytes from a longer earlier name.
  std::memset(TextFont->lfFaceName + end, 0, LogFontFaceCapacity - end);
}

void SetStandardFace(int face) {
  if (const char* name = StandardFace(face)) SetFaceName(name);
}

// The character set of a listed face, or Shift-JIS for one not listed.
uint8_t CharSetByName(const char* faceName) {
  // The first entry whose name matches byte for byte decides the character set.
  for (int i = 0; i < FontCount; ++i)
    if (std::strcmp(FontTable[i].faceName, faceName) == 0) return FontTable[i].charSet;
  return plat::ShiftJisCharSet;
}

void Describe(int height, int escapement, int weight, int italic, int underline, uint8_t charSet) {
  FontHeight = height;
  TextFont->lfHeight = height;
  TextFont->lfWidth = 0;
  TextFont->lfEscapement = escapement;
  TextFont->lfWeight = weight;
  TextFont->lfItalic = static_cast<uint8_t>(italic);
  TextFont->lfUnderline = static_cast<uint8_t>(underline);
  TextFont->lfCharSet = charSet;
}

// Returns false once FontTable is full, because EnumFontProc then gives 0.
bool VisitFont(const plat::InstalledFont& font, void*) {
  return qzDraw::EnumFontProc(font.faceCp932.c_str(), static_cast<uint8_t>(font.charSet)) != 0;
}

plat::Surface* LargeTextSurface() { return SpriteObjectTable[LargeTextObject].surface; }

}  // namespace

namespace qzDraw {

namespace detail {

void TakeTextContext(plat::Surface* surface) {
  // Only one context is ever held; one left behind would keep its surface
  // busy for good.
  if (TextDC) ReleaseTextContext();
  TextDC = plat::GetDrawingContext(surface);
  // The fresh state has no font selected, so a font selected into an earlier context is not used
  // here.
  Context = ContextState{};
}

void ReleaseTextContext() {
  plat::ReleaseDrawingContext(TextDC);
  TextDC = nullptr;
  Context = ContextState{};
}

// Without a context, the font is not recorded and the result is null.
plat::Font* SelectTextFont(plat::Font* font) {
  if (!TextDC) return nullptr;
  plat::Font* previous = Context.font;
  Context.font = font;
  return previous;
}

void SetContextTextColor(uint32_t color) { Context.paint.color = color; }
void SetContextBackColor(uint32_t color) { Context.paint.backColor = color; }
void SetContextTransparent(bool transparent) { Context.paint.transparent = transparent; }

void BeginTextContext(plat::Surface* surface) {
  // The font is made before the context is taken. TakeTextContext clears Context, so the font is
  // selected afterwards, and OldFont is the fresh context's null font.
  FontHandle = MakeTextFont();
  TakeTextContext(surface);
  OldFont = SelectTextFont(FontHandle);
}

void EndTextContext() {
  SelectTextFont(OldFont);
  plat::ReleaseFont(FontHandle);
  FontHandle = nullptr;
  ReleaseTextContext();
}

plat::Font* MakeTextFont() {
  plat::FontDescription d;
  if (TextFont) {
    d.faceCp932 = TextFont->lfFaceName;
    d.height = TextFont->lfHeight;
    d.escapement = TextFont->lfEscapement;
    d.weight = TextFont->lfWeight;
    d.italic = TextFont->lfItalic != 0;
    d.underline = TextFont->lfUnderline != 0;
  }
  return plat::CreateFont(d);
}

void ContextText(int x, int y, std::string_view cp932) {
  plat::DrawString(TextDC, Context.font, x, y, cp932, Context.paint);
}

plat::TextExtent ContextTextExtent(std::string_view cp932) {
  if (!TextDC) return {};
  return plat::MeasureText(Context.font, cp932);
}

}  // namespace detail

void InitFonts() {
  delete TextFont;
  TextFont = new LogFont{};
  for (FontEntry& entry : FontTable) entry = FontEntry{{}, -1, 0};
  // Fonts are listed while a context on BackBuffer is held, and it is released before returning.
  detail::TakeTextContext(BackBuffer);
  FontCount = 0;
  plat::EnumerateFonts(&VisitFont, nullptr);
  detail::ReleaseTextContext();
  LayoutCopyOn = 1;
}

int EnumFontProc(const char* faceName, uint8_t charSet) {
  if (FontCount >= FontTableSize) return 0;
  FontEntry& entry = FontTable[FontCount];
  std::strncpy(entry.faceName, faceName, FontFaceNameCapacity - 1);
  entry.faceName[FontFaceNameCapacity - 1] = '\0';
  // Shift-JIS fonts get kind 1, symbol fonts kind 3 and all others kind 2.
  entry.kind = charSet == plat::ShiftJisCharSet ? 1 : charSet == plat::SymbolCharSet ? 3 : 2;
  entry.charSet = charSet;
  ++FontCount;
  return 1;
}

void FreeFonts() {
  delete TextFont;
  TextFont = nullptr;
}

void SetFont(int face, int height, int angle, int weight, int italic, int underline) {
  if (!TextFont) return;
  SetStandardFace(face);
  // The angle is stored times ten: an angle of 45 gives an escapement of 450.
  Describe(height, angle * 10, WeightOf(weight), italic, underline, plat::ShiftJisCharSet);
  detail::BeginTextContext(BackBuffer);
}

void SetFontByName(const char* faceName, int height, int angle, int weight, int italic, int underline) {
  if (!TextFont) return;
  SetFaceName(faceName);
  Describe(height, angle * 10, WeightOf(weight), italic, underline, CharSetByName(faceName));
  detail::BeginTextContext(BackBuffer);
}

void EndFont() { detail::EndTextContext(); }

void SetLargeFont(int face, int size) {
  if (!TextFont) return;
  SetStandardFace(face);
  // The height is twice the size, so size 12 gives 24, and the text is upright with weight 400.
  Describe(2 * size, 0, 400, 0, 0, plat::ShiftJisCharSet);
  detail::BeginTextContext(LargeTextSurface());
}

void SetLargeFontByName(const char* faceName, int size) {
  if (!TextFont) return;
  SetFaceName(faceName);
  Describe(2 * size, 0, 400, 0, 0, CharSetByName(faceName));
  detail::BeginTextContext(LargeTextSurface());
}

void EndLargeFont() { detail::EndTextContext(); }

// Taking a context resets its paint, so colours set before SetFont reach only TextColor and
// TextBackColor, not the new context. Call this after SetFont.
void SetTextColor(uint32_t color, uint32_t backColor, int transparent) {
  TextColor = color;
  TextBackColor = backColor;
  detail::SetContextTextColor(color);
  detail::SetContextBackColor(backColor);
  detail::SetContextTransparent(transparent != 0);
}

void Text(int x, int y, const char* text) { detail::ContextText(x, y, text); }

void DrawText(int left, int top, int right, int bottom, const char* text, int align) {
  // The box is recorded before the checks; an align outside 0..2, or no held context, draws
  // nothing.
  DrawTextRect = {left, top, right, bottom};
  if (align < 0 || align > 2) return;
  const plat::TextAlign how[] = {plat::TextAlign::Left, plat::TextAlign::Center, plat::TextAlign::Right};
  if (!TextDC) return;
  plat::DrawTextBox(TextDC, Context.font, DrawTextRect, text, how[align], Context.paint);
}

void MeasureText(int left, int top, int right, int bottom, const char* text) {
  TextMeasureRect = {left, top, right, bottom};
  if (!TextDC) return;
  // Without a context the given box stays as it is; with one, it is replaced by the measured box.
  TextMeasureRect = plat::MeasureTextBox(Context.font, TextMeasureRect, text);
}

}  // namespace qzDraw
