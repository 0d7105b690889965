// The rotated copy of bullet-sized pictures (32 x 32 and 128 x 128) against
// the colour-keyed copy of the same picture, the baseline a bullet would
// cost unturned. The angle changes from call to call as bullets' headings
// do. Run with --benchmark_repetitions for medians.
#include <benchmark/benchmark.h>

#include "engine/qz_draw.h"
#include "engine/qz_rotate.h"
#include "engine/qz_system.h"
#include "platform/headless.h"

namespace {

constexpr int kScreenW = 800, kScreenH = 600;
constexpr int kFieldLeft = 180, kFieldTop = 0, kFieldRight = 620, kFieldBottom = 600;

// A round bullet: a disk of colour on a transparent (0) square.
uint16_t BulletPixel(int x, int y, int size) {
  const int dx = 2 * x + 1 - size, dy = 2 * y + 1 - size;
  if (dx * dx + dy * dy > size * size) return 0;
  return static_cast<uint16_t>(((x * 5 + y) & 0x1F) << 11 | ((x + y * 3) & 0x3F) << 5 | ((x ^ y) & 0x1F) | 1);
}

template <typename F>
void Paint(plat::Surface* s, F f) {
  plat::LockedSurface lock;
  plat::LockSurface(s, &lock);
  for (int y = 0; y < lock.height; ++y)
    for (int x = 0; x < lock.width; ++x) lock.pixels[y * (lock.pitch / 2) + x] = f(x, y);
  plat::UnlockSurface(s);
}

// Screen up, playing-field clip, one bullet picture of size x size.
int SetUp(int size) {
  plat::headless::ResetAll();
  qzSystem::InitGlobals();
  qzDraw::Screen(kScreenW, kScreenH, 2);
  qzDraw::SetClip(kFieldLeft, kFieldTop, kFieldRight, kFieldBottom);
  Paint(BackBuffer, [](int x, int y) { return static_cast<uint16_t>(x * 37 + y * 101); });
  const int picture = qzDraw::CreateObject(size, size, 1);
  Paint(SpriteObjectTable[picture].surface, [size](int x, int y) { return BulletPixel(x, y, size); });
  return picture;
}

void BM_KeyedBlit(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  const int picture = SetUp(size);
  for (auto _ : state) {
    qzDraw::Blit(300, 200, picture, 0, 0, size, size);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * size * size);
  qzDraw::Release();
}

void BM_BlitRotate(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  const int picture = SetUp(size);
  int angle = 0;
  for (auto _ : state) {
    qzDraw::BlitRotate(300, 200, 300 + size, 200 + size, angle, picture, 0, 0, size, size);
    angle = angle >= 359 ? -359 : angle + 7;  // negative angles too, as callers pass them
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * size * size);
  qzDraw::Release();
}

BENCHMARK(BM_KeyedBlit)->Arg(32)->Arg(128);
BENCHMARK(BM_BlitRotate)->Arg(32)->Arg(128);

}  // namespace
