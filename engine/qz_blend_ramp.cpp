// Ramps: a weighted mix or a cross-fade that moves toward the plain picture
// across the drawn columns (or down the drawn rows).
#include <algorithm>

#include "engine/qz_blend.h"
#include "engine/qz_blend_internal.h"

namespace {

using qzDraw::blend::ClampLevel;
using qzDraw::blend::ClampUnit;
using qzDraw::blend::CrossFade;
using qzDraw::blend::NativeChannels;
using qzDraw::blend::WeighChannels;
using qzDraw::blend::WithFrame;
using qzDraw::detail::SoftwareFrame;

// Counts the drawn columns or rows past `start`; every `step` of them is one
// step toward the plain picture.
class RampCounter {
 public:
  RampCounter(uint16_t start, int step) : start_(start), step_(step) {}
  void Restart() { count_ = 0; }
  bool Advance(int index) {
    if (index <= start_ || ++count_ != step_) return false;
    count_ = 0;
    return true;
  }

 private:
  int start_;
  int step_;
  int count_ = 0;
};

// Walks the frame with the ramp state: across each row afresh, or down the
// rows carrying the state along. The step is taken before the column's or
// row's pixels, transparent or not.
template <typename State, typename Step, typename Mix>
int Ramp(int x, int y, int vertical, uint16_t start, int step, int object, int left, int top, int right,
         int bottom, const State& initial, Step stepToward, Mix mix) {
  return WithFrame(x, y, object, left, top, right, bottom, [&](const SoftwareFrame& f) {
    State state = initial;
    RampCounter counter(start, step);
    for (int j = 0; j < f.height; ++j) {
      if (!vertical) {
        state = initial;
        counter.Restart();
      } else if (counter.Advance(j)) {
        stepToward(state);
      }
      const uint16_t* s = f.SourceRow(j);
      uint16_t* d = f.BackRow(j);
      for (int i = 0; i < f.width; ++i) {
        if (!vertical && counter.Advance(i)) stepToward(state);
        if (s[i] != 0) d[i] = mix(state, s[i], d[i]);
      }
    }
  });
}

// The back buffer's weight per channel.
struct BackWeights {
  float w[3];
};

// How far each channel's source is faded out (see CrossFade).
struct FadeOut {
  int k[3];
};

}  // namespace

namespace qzDraw {

int BlitAlphaRamp(int x, int y, float ar, float ag, float ab, int vertical, uint16_t start, int step,
                  int object, int left, int top, int right, int bottom) {
  const NativeChannels native;
  const BackWeights initial{{1.0f - ClampUnit(ar), 1.0f - ClampUnit(ag), 1.0f - ClampUnit(ab)}};
  return Ramp(
      x, y, vertical, start, step, object, left, top, right, bottom, initial,
      [](BackWeights& b) {
        for (float& w : b.w) w = std::max(w - 0.03125f, 0.0f);
      },
      [&](const BackWeights& b, uint16_t s, uint16_t d) {
        double source[3], back[3];
        for (int c = 0; c < 3; ++c) {
          source[c] = static_cast<float>(1.0f - b.w[c]);
          back[c] = b.w[c];
        }
        return WeighChannels(native, s, d, source, back);
      });
}

int BlitFadeRamp(int x, int y, int lr, int lg, int lb, int vertical, uint16_t start, int step, int object,
                 int left, int top, int right, int bottom) {
  const FadeOut initial{{31 - ClampLevel(lr), 31 - ClampLevel(lg), 31 - ClampLevel(lb)}};
  return Ramp(
      x, y, vertical, start, step, object, left, top, right, bottom, initial,
      [](FadeOut& f) {
        for (int& k : f.k) k = std::max(k - 1, 0);
      },
      [](const FadeOut& f, uint16_t s, uint16_t d) { return CrossFade(s, d, f.k); });
}

}  // namespace qzDraw
