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
constexpr int kSprites = 200;  // copies per iteration, about a busy frame

// A round sprite on the black key, with a shaded body.
uint16_t SpritePixel(int x, int y, int size) {
  const int dx = 2 * x - size + 1, dy = 2 * y - size + 1;
  if (dx * dx + dy * dy > size * size) return 0;
  return static_cast<uint16_t>(0x8410 + ((x * 3 + y * 5) & 0x3F));
}

struct Placement {
  int x, y;
};
std::vector<Placement> Placements(int size) {
  std::vector<Placement> p;
  uint32_t seed = 12345;
  for (int i = 0; i < kSprites; ++i) {
    seed = seed * 1103515245u + 12345u;
    int x = static_cast<int>((seed >> 8) % (kScreenW - size));
    seed = seed * 1103515245u + 12345u;
    int y = static_cast<int>((seed >> 8) % (kScreenH - size));
    p.push_back({x, y});
  }
  return p;
}

// Ours: the engine's keyed copy, clipping and all, onto the back buffer.
void BM_EngineKeyedBlit(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  plat::headless::ResetAll();
  qzSystem::InitGlobals();
  qzDraw::Screen(kScreenW, kScreenH, 2);
  const int n = qzDraw::CreateObject(size, size, 1);
  plat::LockedSurface lock;
  plat::LockSurface(SpriteObjectTable[n].surface, &lock);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) lock.pixels[y * (lock.pitch / 2) + x] = SpritePixel(x, y, size);
  plat::UnlockSurface(SpriteObjectTable[n].surface);
  const auto places = Placements(size);
  for (auto _ : state) {
    for (const Placement& p : places) qzDraw::Blit(p.x, p.y, n, 0, 0, size, size);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kSprites);
  qzDraw::Release();
}

// SDL's keyed copy between RGB565 surfaces of the same pictures.
void SdlKeyedBlit(benchmark::State& state, bool rle) {
  const int size = static_cast<int>(state.range(0));
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 16, SDL_PIXELFORMAT_RGB565);
  SDL_Surface* sprite = SDL_CreateRGBSurfaceWithFormat(0, size, size, 16, SDL_PIXELFORMAT_RGB565);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(sprite->pixels) + y * sprite->pitch)[x] = SpritePixel(x, y, size);
  SDL_SetColorKey(sprite, SDL_TRUE, 0);
  SDL_SetSurfaceRLE(sprite, rle ? 1 : 0);
  const auto places = Placements(size);
  for (auto _ : state) {
    for (const Placement& p : places) {
      SDL_Rect dst{p.x, p.y, size, size};
      SDL_BlitSurface(sprite, nullptr, screen, &dst);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kSprites);
  SDL_FreeSurface(sprite);
  SDL_FreeSurface(screen);
}
void BM_SdlKeyedBlit(benchmark::State& state) { SdlKeyedBlit(state, false); }
void BM_SdlKeyedBlitRle(benchmark::State& state) { SdlKeyedBlit(state, true); }

}  // namespace

BENCHMARK(BM_EngineKeyedBlit)->Arg(16)->Arg(64);
BENCHMARK(BM_SdlKeyedBlit)->Arg(16)->Arg(64);
BENCHMARK(BM_SdlKeyedBlitRle)->Arg(16)->Arg(64);
