// The colour-keyed 16-bit copy, the hot path of every frame, against SDL's
// own keyed copy (with and without its run-length acceleration) on the same
// sprites, positions and destination.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "engine/qz_draw.h"
#include "engine/qz_system.h"
#include "platform/headless.h"

namespace {

constexpr int kScreenW = 800, kScreenH = 600;
constexpr int kSprites = 200;  // copies of a sprite per iteration, about a busy frame
constexpr int kBackgroundW = 440, kBackgroundH = 600;

// A round sprite on the black key, with a shaded body.
uint16_t SpritePixel(int x, int y, int size) {
  const int dx = 2 * x - size + 1, dy = 2 * y - size + 1;
  if (dx * dx + dy * dy > size * size) return 0;
  return static_cast<uint16_t>(0x8410 + ((x * 3 + y * 5) & 0x3F));
}

// The field's background: shaded ground with keyed gaps (a fifth of it in
// slanted bands), drawn once a frame.
uint16_t BackgroundPixel(int x, int y) {
  if ((x / 40 + y / 30) % 5 == 0) return 0;
  return static_cast<uint16_t>(0x2104 + ((x + 2 * y) & 0x7FF));
}

// What an argument pair names: square sprites of `size` 200 times, or the
// background (size 0) once.
struct Picture {
  int width, height, copies;
  uint16_t Pixel(int x, int y) const {
    return copies == 1 ? BackgroundPixel(x, y) : SpritePixel(x, y, width);
  }
};
Picture PictureOf(int size) {
  if (size == 0) return {kBackgroundW, kBackgroundH, 1};
  return {size, size, kSprites};
}

struct Placement {
  int x, y;
};
std::vector<Placement> Placements(const Picture& pic) {
  if (pic.copies == 1) return {{180, 0}};
  std::vector<Placement> p;
  uint32_t seed = 12345;
  for (int i = 0; i < pic.copies; ++i) {
    seed = seed * 1103515245u + 12345u;
    int x = static_cast<int>((seed >> 8) % (kScreenW - pic.width));
    seed = seed * 1103515245u + 12345u;
    int y = static_cast<int>((seed >> 8) % (kScreenH - pic.height));
    p.push_back({x, y});
  }
  return p;
}

// Ours: the engine's keyed copy, clipping and all, onto the back buffer.
void BM_EngineKeyedBlit(benchmark::State& state) {
  const Picture pic = PictureOf(static_cast<int>(state.range(0)));
  plat::headless::ResetAll();
  qzSystem::InitGlobals();
  qzDraw::Screen(kScreenW, kScreenH, 2);
  const int n = qzDraw::CreateObject(pic.width, pic.height, 1);
  plat::LockedSurface lock;
  plat::LockSurface(SpriteObjectTable[n].surface, &lock);
  for (int y = 0; y < pic.height; ++y)
    for (int x = 0; x < pic.width; ++x) lock.pixels[y * (lock.pitch / 2) + x] = pic.Pixel(x, y);
  plat::UnlockSurface(SpriteObjectTable[n].surface);
  const auto places = Placements(pic);
  for (auto _ : state) {
    for (const Placement& p : places) qzDraw::Blit(p.x, p.y, n, 0, 0, pic.width, pic.height);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * pic.copies);
  qzDraw::Release();
}

// SDL's keyed copy between RGB565 surfaces of the same pictures.
void SdlKeyedBlit(benchmark::State& state, bool rle) {
  const Picture pic = PictureOf(static_cast<int>(state.range(0)));
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 16, SDL_PIXELFORMAT_RGB565);
  SDL_Surface* sprite = SDL_CreateRGBSurfaceWithFormat(0, pic.width, pic.height, 16, SDL_PIXELFORMAT_RGB565);
  for (int y = 0; y < pic.height; ++y)
    for (int x = 0; x < pic.width; ++x)
      reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(sprite->pixels) + y * sprite->pitch)[x] = pic.Pixel(x, y);
  SDL_SetColorKey(sprite, SDL_TRUE, 0);
  SDL_SetSurfaceRLE(sprite, rle ? 1 : 0);
  const auto places = Placements(pic);
  for (auto _ : state) {
    for (const Placement& p : places) {
      SDL_Rect dst{p.x, p.y, pic.width, pic.height};
      SDL_BlitSurface(sprite, nullptr, screen, &dst);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * pic.copies);
  SDL_FreeSurface(sprite);
  SDL_FreeSurface(screen);
}
void BM_SdlKeyedBlit(benchmark::State& state) { SdlKeyedBlit(state, false); }
void BM_SdlKeyedBlitRle(benchmark::State& state) { SdlKeyedBlit(state, true); }

}  // namespace

// 16 and 64: 200 square sprites; 0: the 440x600 background once.
BENCHMARK(BM_EngineKeyedBlit)->Arg(16)->Arg(64)->Arg(0);
BENCHMARK(BM_SdlKeyedBlit)->Arg(16)->Arg(64)->Arg(0);
BENCHMARK(BM_SdlKeyedBlitRle)->Arg(16)->Arg(64)->Arg(0);
