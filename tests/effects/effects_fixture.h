// The effects' test bed: the blends' small screen in either pixel layout,
// with the NoiseTable read positions of every effect set to a known place.
#pragma once
#include <vector>

#include "blend/blend_fixture.h"
#include "engine/qz_effect.h"

namespace effecttest {

using namespace blendtest;

class EffectTest : public BlendTest {
 protected:
  void SetUp() override {
    BlendTest::SetUp();
    EffectNoise = {};
  }
  // A picture of distinct values with about one pixel in seven 0.
  int MakePicture(int w, int h, uint32_t seed, std::vector<uint16_t>* out) {
    PixelSource values(ch, seed);
    out->clear();
    for (int i = 0; i < w * h; ++i) out->push_back(values.Next());
    return MakeObject(w, h, [&](int x, int y) { return (*out)[y * w + x]; });
  }
  static uint16_t& Ref(std::vector<uint16_t>& shot, int x, int y) { return shot[y * kScreenW + x]; }
  // A pixel brought to 5-bit precision (a 6-bit green loses its lowest bit).
  uint16_t Five(uint16_t p) const { return ch.FromFive(ch.Five(p, 0), ch.Five(p, 1), ch.Five(p, 2)); }
  static int Noise(int position) { return BlendTables.NoiseTable[position]; }
};

}  // namespace effecttest
