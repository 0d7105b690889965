// A path of whole-pixel steps picked by a timer: the step chains' segments
// and the homing missiles' launch curve walk one. The steps do not scale
// with the frame time.
#pragma once

// lo <= timer <= hi: the walker steps (stepX, stepY) pixels this frame.
struct ChainBand {
  float lo, hi;
  int stepX, stepY;
};

// The bands, tested one after another; a timer in no band stands still.
struct ChainPath {
  const ChainBand* bands;
  int count;
};

template <int N>
constexpr ChainPath MakeChainPath(const ChainBand (&bands)[N]) {
  return {bands, N};
}

// Moves (x, y) by the step of every band that holds `timer`, the x steps
// times `mirror` (+1 as listed, -1 negated).
template <class Coord>
void ChainPath_Step(const ChainPath& path, float timer, int mirror, Coord& x, Coord& y) {
  for (int b = 0; b < path.count; ++b) {
    const ChainBand& band = path.bands[b];
    if (band.lo <= timer && timer <= band.hi) {
      x += mirror * band.stepX;
      y += band.stepY;
    }
  }
}
