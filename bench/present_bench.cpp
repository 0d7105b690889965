// A frame's fixed cost: clearing the back buffer and presenting it, against
// the plain copy of one frame's bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "engine/qz_draw.h"
#include "engine/qz_system.h"
#include "platform/headless.h"

namespace {

constexpr int kScreenW = 800, kScreenH = 600;

// Clears and presents the 800x600 back buffer on every iteration, after SetWaitVBlank(0).
void BM_ClearAndPresent(benchmark::State& state) {
  plat::headless::ResetAll();
  qzSystem::InitGlobals();
  qzDraw::Screen(kScreenW, kScreenH, 2);
  qzDraw::SetWaitVBlank(0);
  for (auto _ : state) {
    qzDraw::Clear();
    qzDraw::Present();
    benchmark::ClobberMemory();
  }
  // One 16-bit frame per iteration, 800*600*2 = 960000 bytes, the same figure BM_MemcpyFrame
  // reports, so the two rates compare directly.
  state.SetBytesProcessed(state.iterations() * kScreenW * kScreenH * 2);
  qzDraw::Release();
}

// Baseline: a single plain copy of one frame's bytes.
void BM_MemcpyFrame(benchmark::State& state) {
  std::vector<uint16_t> from(kScreenW * kScreenH, 0x1234), to(kScreenW * kScreenH);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * 2);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kScreenW * kScreenH * 2);
}

}  // namespace

BENCHMARK(BM_ClearAndPresent);
BENCHMARK(BM_MemcpyFrame);
