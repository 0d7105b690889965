// The text context's own state (the font selected into it, its colours and
// background mode), shared by the text files of the engine. A context taken
// from a surface starts as the desktop hands one out: black text on an
// opaque white background, with no font of ours selected.
#pragma once
#include <string_view>

#include "engine/qz_font.h"

namespace qzDraw::detail {

// TextDC := the context of `surface` (null when it cannot be had), with the
// fresh-context state.
void TakeTextContext(plat::Surface* surface);
void ReleaseTextContext();
// Selects a font into TextDC and returns the one it replaces.
plat::Font* SelectTextFont(plat::Font* font);
void SetContextTextColor(uint32_t color);
void SetContextBackColor(uint32_t color);
void SetContextTransparent(bool transparent);
// A font made from TextFont.
plat::Font* MakeTextFont();
// FontHandle := a font from the description, selected into the context of
// `surface` (OldFont := what it replaced).
void BeginTextContext(plat::Surface* surface);
// Puts OldFont back, deletes FontHandle and releases the context.
void EndTextContext();
// Output and extent with TextDC's font and colours.
void ContextText(int x, int y, std::string_view cp932);
plat::TextExtent ContextTextExtent(std::string_view cp932);

}  // namespace qzDraw::detail
