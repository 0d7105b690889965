// Showing the picture without a renderer: scaled with its aspect kept into
// the window's own framebuffer, which SDL hands to the display server. Where
// no graphics hardware draws, this costs a fraction of what a software
// rasteriser spends on the same textured square.
#include "platform/sdl/framebuffer_present_sdl.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/common/pixel_channel.h"

namespace plat::sdl {
namespace {

struct State {
  // Each 16-bit picture pixel as the framebuffer stores it.
  std::vector<Uint32> lookup = std::vector<Uint32>(65536);
  Uint32 lookupFormat = SDL_PIXELFORMAT_UNKNOWN;
  PixelMasks lookupMasks{};
  // What the window shows now, so that an unchanged frame costs a compare.
  std::vector<uint16_t> shown;
  int shownWidth = 0;
  int shownHeight = 0;
  SDL_Surface* target = nullptr;
  int targetWidth = 0;
  int targetHeight = 0;
  std::vector<int> columnSource;
};
State& S() {
  static State s;
  return s;
}

// Expands an n-bit channel to 8 bits by repeating its top bits.
Uint8 Expand(uint32_t value, uint32_t mask, ChannelPlace place) {
  if (place.bits == 0) return 0;
  const uint32_t v = (value & mask) >> place.shift;
  const uint32_t wide = v << (8 - place.bits);
  return static_cast<Uint8>(wide | (wide >> place.bits));
}

void BuildLookup(const SDL_PixelFormat* format, const PixelMasks& masks) {
  State& s = S();
  if (s.lookupFormat == format->format && s.lookupMasks.red == masks.red && s.lookupMasks.green == masks.green &&
      s.lookupMasks.blue == masks.blue)
    return;
  const ChannelPlace red = Place(masks.red), green = Place(masks.green), blue = Place(masks.blue);
  for (uint32_t p = 0; p < 65536; ++p)
    s.lookup[p] = SDL_MapRGB(format, Expand(p, masks.red, red), Expand(p, masks.green, green),
                             Expand(p, masks.blue, blue));
  s.lookupFormat = format->format;
  s.lookupMasks = masks;
}

// The picture's place in the window: as large as fits, centred.
SDL_Rect Fit(int windowWidth, int windowHeight, int width, int height) {
  const double scale = std::min(static_cast<double>(windowWidth) / width, static_cast<double>(windowHeight) / height);
  const int w = std::max(1, static_cast<int>(width * scale));
  const int h = std::max(1, static_cast<int>(height * scale));
  return {(windowWidth - w) / 2, (windowHeight - h) / 2, w, h};
}

template <typename Pixel>
void Scale(const Surface& picture, SDL_Surface* target, const SDL_Rect& place) {
  State& s = S();
  s.columnSource.resize(static_cast<size_t>(place.w));
  for (int x = 0; x < place.w; ++x)
    s.columnSource[static_cast<size_t>(x)] = static_cast<int>(static_cast<int64_t>(x) * picture.width / place.w);
  auto* base = static_cast<Uint8*>(target->pixels);
  int lastSource = -1;
  Pixel* lastRow = nullptr;
  for (int y = 0; y < place.h; ++y) {
    auto* row = reinterpret_cast<Pixel*>(base + static_cast<size_t>(place.y + y) * target->pitch) + place.x;
    const int sourceY = static_cast<int>(static_cast<int64_t>(y) * picture.height / place.h);
    if (sourceY == lastSource) {
      std::memcpy(row, lastRow, static_cast<size_t>(place.w) * sizeof(Pixel));
      continue;
    }
    const uint16_t* source = picture.Row(sourceY);
    for (int x = 0; x < place.w; ++x)
      row[x] = static_cast<Pixel>(s.lookup[source[s.columnSource[static_cast<size_t>(x)]]]);
    lastSource = sourceY;
    lastRow = row;
  }
}

bool SameAsShown(const Surface& picture) {
  const State& s = S();
  if (s.shownWidth != picture.width || s.shownHeight != picture.height) return false;
  for (int y = 0; y < picture.height; ++y)
    if (std::memcmp(picture.Row(y), s.shown.data() + static_cast<size_t>(y) * picture.width,
                    static_cast<size_t>(picture.width) * 2) != 0)
      return false;
  return true;
}

void KeepAsShown(const Surface& picture) {
  State& s = S();
  s.shown.resize(static_cast<size_t>(picture.width) * picture.height);
  for (int y = 0; y < picture.height; ++y)
    std::memcpy(s.shown.data() + static_cast<size_t>(y) * picture.width, picture.Row(y),
                static_cast<size_t>(picture.width) * 2);
  s.shownWidth = picture.width;
  s.shownHeight = picture.height;
}

}  // namespace

bool PrepareFramebuffer() {
  // The framebuffer must stay the window's own memory: drawn through a
  // renderer instead, it would bring back the cost this path avoids.
  return SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0") == SDL_TRUE;
}

bool PresentToFramebuffer(SDL_Window* window, const Surface& picture, bool repaint) {
  if (!window || picture.width <= 0 || picture.height <= 0) return false;
  SDL_Surface* target = SDL_GetWindowSurface(window);
  if (!target) return false;
  const int bytes = target->format->BytesPerPixel;
  if (bytes != 4 && bytes != 2) return false;
  State& s = S();
  const bool newTarget = target != s.target || target->w != s.targetWidth || target->h != s.targetHeight;
  if (!repaint && !newTarget && SameAsShown(picture)) return true;
  BuildLookup(target->format, picture.masks);
  const SDL_Rect place = Fit(target->w, target->h, picture.width, picture.height);
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return false;
  if (newTarget || repaint) {
    // The bars beside the picture.
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
  }
  if (bytes == 4) Scale<Uint32>(picture, target, place);
  else Scale<Uint16>(picture, target, place);
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  if (newTarget || repaint) SDL_UpdateWindowSurface(window);
  else SDL_UpdateWindowSurfaceRects(window, &place, 1);
  s.target = target;
  s.targetWidth = target->w;
  s.targetHeight = target->h;
  KeepAsShown(picture);
  return true;
}

}  // namespace plat::sdl
