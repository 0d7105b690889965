// Fonts over SDL_ttf and the output of text into a surface: glyphs rendered
// solid (no smoothing), the cell filled behind them in opaque mode, and the
// whole turned about the start point for an escapement.
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "platform/common/surface_store.h"
#include "platform/encoding.h"
#include "platform/text.h"

namespace plat {

struct Font {
  TTF_Font* ttf = nullptr;  // shared, owned by the cache below
  int style = TTF_STYLE_NORMAL;
  int cellHeight = 0;
  int escapement = 0;
};

namespace {

constexpr int kDefaultCellHeight = 12;

bool TtfReady() {
  static const bool ready = TTF_WasInit() > 0 || TTF_Init() == 0;
  return ready;
}

// One opened face per file, index and size; fonts are made for every text
// output, so opening the file each time would cost more than the drawing.
// The faces stay open for the whole run (the cache is never destroyed).
TTF_Font* OpenedFace(const FontFile& file, int pointSize) {
  static auto& opened = *new std::map<std::tuple<std::string, int, int>, TTF_Font*>;
  auto key = std::make_tuple(file.path, file.index, pointSize);
  if (auto it = opened.find(key); it != opened.end()) return it->second;
  TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), pointSize, file.index);
  if (font) TTF_SetFontHinting(font, TTF_HINTING_MONO);
  opened.emplace(key, font);
  return font;
}

// The largest size whose line height fits a cell of `cell` pixels.
int PointSizeForCell(const FontFile& file, int cell) {
  static auto& sizes = *new std::map<std::tuple<std::string, int, int>, int>;
  auto key = std::make_tuple(file.path, file.index, cell);
  if (auto it = sizes.find(key); it != sizes.end()) return it->second;
  int size = cell;
  TTF_Font* probe = OpenedFace(file, size);
  if (probe) {
    const int lineHeight = TTF_FontHeight(probe);
    if (lineHeight > 0) size = std::max(1, cell * cell / lineHeight);
    while (size > 1 && TTF_FontHeight(OpenedFace(file, size)) > cell) --size;
    while (OpenedFace(file, size + 1) && TTF_FontHeight(OpenedFace(file, size + 1)) <= cell) ++size;
  }
  sizes.emplace(key, size);
  return size;
}

void ApplyStyle(const Font* font) {
  if (TTF_GetFontStyle(font->ttf) != font->style) TTF_SetFontStyle(font->ttf, font->style);
}

// What a text puts down: 0 nothing, 1 background cell, 2 glyph.
struct TextMask {
  int width = 0, height = 0;
  std::vector<uint8_t> cells;
  uint8_t At(int x, int y) const { return cells[static_cast<size_t>(y) * width + x]; }
};

TextMask RenderMask(const Font* font, const std::string& utf8, bool withCell) {
  TextMask mask;
  int advance = 0, lineHeight = 0;
  if (utf8.empty() || TTF_SizeUTF8(font->ttf, utf8.c_str(), &advance, &lineHeight) != 0) return mask;
  SDL_Surface* glyphs = TTF_RenderUTF8_Solid(font->ttf, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  const int glyphWidth = glyphs ? glyphs->w : 0;
  mask.width = std::max(advance, glyphWidth);
  mask.height = std::max(font->cellHeight, glyphs ? glyphs->h : 0);
  mask.cells.assign(static_cast<size_t>(mask.width) * mask.height, 0);
  if (withCell)
    for (int y = 0; y < font->cellHeight; ++y)
      std::fill_n(mask.cells.begin() + static_cast<ptrdiff_t>(y) * mask.width, advance, uint8_t{1});
  if (glyphs) {
    SDL_LockSurface(glyphs);
    for (int y = 0; y < glyphs->h; ++y) {
      const uint8_t* row = static_cast<const uint8_t*>(glyphs->pixels) + static_cast<size_t>(y) * glyphs->pitch;
      for (int x = 0; x < glyphs->w; ++x)
        if (row[x] != 0) mask.cells[static_cast<size_t>(y) * mask.width + x] = 2;
    }
    SDL_UnlockSurface(glyphs);
    SDL_FreeSurface(glyphs);
  }
  return mask;
}

struct PaintArea {
  int left, top, right, bottom;
};

PaintArea Intersect(const Surface& s, const Rect* clip) {
  PaintArea a{0, 0, s.width, s.height};
  if (clip) {
    a.left = std::max(a.left, clip->left);
    a.top = std::max(a.top, clip->top);
    a.right = std::min(a.right, clip->right);
    a.bottom = std::min(a.bottom, clip->bottom);
  }
  return a;
}

}  // namespace

Font* CreateFont(const FontDescription& d) {
  Font* font = new Font;
  font->escapement = d.escapement;
  font->style = (d.weight >= 700 ? TTF_STYLE_BOLD : 0) | (d.italic ? TTF_STYLE_ITALIC : 0) |
                (d.underline ? TTF_STYLE_UNDERLINE : 0);
  if (!TtfReady()) return font;
  const FontFile file = FindFontFile(Cp932ToUtf8(d.faceCp932));
  if (file.path.empty()) return font;
  int pointSize;
  if (d.height < 0) {
    pointSize = -d.height;  // the character's own height is the em size
  } else {
    font->cellHeight = d.height > 0 ? d.height : kDefaultCellHeight;
    pointSize = PointSizeForCell(file, font->cellHeight);
  }
  font->ttf = OpenedFace(file, pointSize);
  if (font->ttf && d.height < 0) font->cellHeight = TTF_FontHeight(font->ttf);
  if (!font->ttf) font->cellHeight = 0;
  return font;
}

void ReleaseFont(Font* font) { delete font; }

int FontCellHeight(const Font* font) { return font ? font->cellHeight : 0; }

TextExtent MeasureText(const Font* font, std::string_view cp932) {
  if (!font || !font->ttf) return {};
  ApplyStyle(font);
  int width = 0, height = 0;
  const std::string utf8 = Cp932ToUtf8(cp932);
  if (!utf8.empty()) TTF_SizeUTF8(font->ttf, utf8.c_str(), &width, &height);
  return {width, font->cellHeight};
}

void DrawString(DrawingContext* context, const Font* font, int x, int y, std::string_view cp932,
                const TextPaint& paint, const Rect* clip) {
  if (!context || !font || !font->ttf || cp932.empty()) return;
  ApplyStyle(font);
  const TextMask mask = RenderMask(font, Cp932ToUtf8(cp932), !paint.transparent);
  if (mask.width == 0) return;
  Surface& s = *context->surface;
  const uint16_t ink = ColorToPixel(paint.color, s.masks);
  const uint16_t back = ColorToPixel(paint.backColor, s.masks);
  const PaintArea area = Intersect(s, clip);
  auto put = [&](int px, int py, uint8_t cell) {
    if (cell == 0 || px < area.left || py < area.top || px >= area.right || py >= area.bottom) return;
    s.Row(py)[px] = cell == 2 ? ink : back;
  };

  if (font->escapement % 3600 == 0) {
    for (int v = 0; v < mask.height; ++v)
      for (int u = 0; u < mask.width; ++u) put(x + u, y + v, mask.At(u, v));
    return;
  }
  // Turned counter-clockwise about (x, y): each destination pixel of the
  // turned box takes the mask cell its centre falls on.
  const double angle = font->escapement * M_PI / 1800.0;
  const double c = std::cos(angle), sn = std::sin(angle);
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  for (auto [u, v] : {std::pair{0, 0}, {mask.width, 0}, {0, mask.height}, {mask.width, mask.height}}) {
    const double dx = u * c + v * sn, dy = -u * sn + v * c;
    minX = std::min(minX, dx), maxX = std::max(maxX, dx);
    minY = std::min(minY, dy), maxY = std::max(maxY, dy);
  }
  for (int dy = static_cast<int>(std::floor(minY)); dy <= static_cast<int>(std::ceil(maxY)); ++dy)
    for (int dx = static_cast<int>(std::floor(minX)); dx <= static_cast<int>(std::ceil(maxX)); ++dx) {
      const double cx = dx + 0.5, cy = dy + 0.5;
      const int u = static_cast<int>(std::floor(cx * c - cy * sn));
      const int v = static_cast<int>(std::floor(cx * sn + cy * c));
      if (u < 0 || v < 0 || u >= mask.width || v >= mask.height) continue;
      put(x + dx, y + dy, mask.At(u, v));
    }
}

}  // namespace plat
