// Every software blend over a 64x64 and a 440x600 area (the playing field),
// against the colour-keyed copy of the same picture as the baseline.
#include <benchmark/benchmark.h>

#include <functional>

#include "engine/qz_blend.h"
#include "engine/qz_draw.h"
#include "engine/qz_system.h"
#include "platform/headless.h"

namespace {

constexpr int kScreenW = 800, kScreenH = 600;
// The field is 440 by 600; the larger argument pair equals exactly this size, which RunBlend
// checks for.
constexpr int kFieldLeft = 180, kFieldTop = 0, kFieldRight = 620, kFieldBottom = 600;

// A glowing picture with transparent holes, about one pixel in five black,
// over a busy background.
uint16_t PicturePixel(int x, int y) {
  // Pixels where x*7+y*3 is a multiple of 5 are black, the transparent holes: for example (0,0),
  // (1,1) and (5,0).
  if ((x * 7 + y * 3) % 5 == 0) return 0;
  // Every other pixel packs 5-, 6- and 5-bit fields, shifted by 11 and 5, into one 16-bit value.
  return static_cast<uint16_t>(((x * 5 + y) & 0x1F) << 11 | ((x + y * 3) & 0x3F) << 5 | ((x ^ y) & 0x1F));
}
// Wraps in 16 bits, giving a varied destination under each blend.
uint16_t BackgroundPixel(int x, int y) { return static_cast<uint16_t>(x * 37 + y * 101); }

// Writes every pixel through the lock. pitch is in bytes and is halved for 16-bit pixels, so any
// row padding is skipped.
void Paint(plat::Surface* s, uint16_t (*f)(int, int)) {
  plat::LockedSurface lock;
  plat::LockSurface(s, &lock);
  for (int y = 0; y < lock.height; ++y)
    for (int x = 0; x < lock.width; ++x) lock.pixels[y * (lock.pitch / 2) + x] = f(x, y);
  plat::UnlockSurface(s);
}

using Draw = std::function<void(int x, int y, int object, int w, int h)>;

// One call per iteration over a w x h area inside the field.
void RunBlend(benchmark::State& state, const Draw& draw) {
  // The argument pair is width and height: 64x64, or the full 440x600 field.
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  // Each run starts from a reset backend and a fresh 800x600 screen with the field clip, so state
  // from earlier benchmarks does not carry over.
  plat::headless::ResetAll();
  qzSystem::InitGlobals();
  qzDraw::Screen(kScreenW, kScreenH, 2);
  qzDraw::SetClip(kFieldLeft, kFieldTop, kFieldRight, kFieldBottom);
  Paint(BackBuffer, BackgroundPixel);
  const int picture = qzDraw::CreateObject(w, h, 1);
  Paint(SpriteObjectTable[picture].surface, PicturePixel);
  // A full-width picture is placed at the field's left edge so that it fits the clip exactly. A
  // full-height one is placed at the top. A 64x64 picture is placed at (300, 200), inside the
  // field.
  const int x = w == kFieldRight - kFieldLeft ? kFieldLeft : 300;
  const int y = h == kFieldBottom - kFieldTop ? kFieldTop : 200;
  for (auto _ : state) {
    draw(x, y, picture, w, h);
    // Keeps the drawing's writes from being optimised away.
    benchmark::ClobberMemory();
  }
  // Items are pixels, so rates can be compared across the two sizes.
  state.SetItemsProcessed(state.iterations() * w * h);
  qzDraw::Release();
}

// Defines BM_<name>, which runs `call` with x, y, o (the picture), w and h in scope, and registers
// it for both sizes.
#define ZV_BLEND_BENCH(name, call)                                                                     \
  void BM_##name(benchmark::State& state) {                                                          \
    RunBlend(state, [](int x, int y, int o, int w, int h) { call; });                                \
  }                                                                                                  \
  BENCHMARK(BM_##name)->Args({64, 64})->Args({kFieldRight - kFieldLeft, kFieldBottom - kFieldTop})

ZV_BLEND_BENCH(KeyedBlit, qzDraw::Blit(x, y, o, 0, 0, w, h));
ZV_BLEND_BENCH(BlitAdd, qzDraw::BlitAdd(x, y, o, 0, 0, w, h));
ZV_BLEND_BENCH(BlitHalf, qzDraw::BlitHalf(x, y, o, 0, 0, w, h));
ZV_BLEND_BENCH(BlitAlpha, qzDraw::BlitAlpha(x, y, 0.3f, o, 0, 0, w, h));
ZV_BLEND_BENCH(BlitAlphaRGB, qzDraw::BlitAlphaRGB(x, y, 0.2f, 0.5f, 0.8f, o, 0, 0, w, h));
ZV_BLEND_BENCH(BlitFade, qzDraw::BlitFade(x, y, 12, o, 0, 0, w, h));
ZV_BLEND_BENCH(BlitFadeRGB, qzDraw::BlitFadeRGB(x, y, 4, 16, 28, o, 0, 0, w, h));
ZV_BLEND_BENCH(BlitAddLevel, qzDraw::BlitAddLevel(x, y, 0.5f, o, 0, 0, w, h));
ZV_BLEND_BENCH(BlitSubtract, qzDraw::BlitSubtract(x, y, o, 0, 0, w, h));
ZV_BLEND_BENCH(BlitChannels, qzDraw::BlitChannels(x, y, 1, 0, 1, o, 0, 0, w, h));
ZV_BLEND_BENCH(BlitScaled, qzDraw::BlitScaled(x, y, 0.6f, o, 0, 0, w, h));
ZV_BLEND_BENCH(BlitScaledRGB, qzDraw::BlitScaledRGB(x, y, 0.2f, 0.5f, 0.8f, o, 0, 0, w, h));
ZV_BLEND_BENCH(BlitDarken, qzDraw::BlitDarken(x, y, 20, o, 0, 0, w, h));
ZV_BLEND_BENCH(BlitDarkenRGB, qzDraw::BlitDarkenRGB(x, y, 5, 15, 25, o, 0, 0, w, h));
ZV_BLEND_BENCH(BlitGrey, qzDraw::BlitGrey(x, y, o, 0, 0, w, h));
ZV_BLEND_BENCH(BlitAlphaRamp, qzDraw::BlitAlphaRamp(x, y, 0.0f, 0.25f, 0.5f, 0, 8, 2, o, 0, 0, w, h));
ZV_BLEND_BENCH(BlitFadeRamp, qzDraw::BlitFadeRamp(x, y, 0, 8, 16, 1, 8, 2, o, 0, 0, w, h));
ZV_BLEND_BENCH(BlitSmoothEdge, qzDraw::BlitSmoothEdge(x, y, o, 0, 0, w, h));
ZV_BLEND_BENCH(BlitBlur, qzDraw::BlitBlur(x, y, 3, o, 0, 0, w, h));
ZV_BLEND_BENCH(BlitRipple, qzDraw::BlitRipple(x, y, 8, 6, 1, 1.0f, 0.0f, o, 0, 0, w, h));

}  // namespace
