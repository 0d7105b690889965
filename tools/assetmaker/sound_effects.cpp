#include "sound_effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "random.h"

namespace assetmaker {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// The loudest sample of each effect, as a share of full scale. The game
// plays a shot and a blast over each other and over the music, so each stays
// well below full scale: together they still leave room for the music.
constexpr float kShotPeak = 0.3f;
constexpr float kBlastPeak = 0.45f;

// Scales the shape so that its loudest sample sits at `peak`.
std::vector<std::int16_t> ToSamples(const std::vector<float>& shape, float peak) {
  float loudest = 0;
  for (float v : shape) loudest = std::max(loudest, std::abs(v));
  const float gain = loudest > 0 ? peak / loudest : 0.0f;
  std::vector<std::int16_t> samples(shape.size());
  for (std::size_t i = 0; i < shape.size(); ++i)
    samples[i] = static_cast<std::int16_t>(std::lround(shape[i] * gain * 32767.0f));
  return samples;
}

// Short ramps at both ends, so the sound neither clicks in nor out.
float EdgeRamp(std::size_t i, std::size_t count) {
  constexpr std::size_t kRamp = kSoundRate / 400;  // 2.5 ms
  return std::min({1.0f, static_cast<float>(i) / kRamp, static_cast<float>(count - 1 - i) / kRamp});
}

}  // namespace

std::vector<std::int16_t> SynthesizeShot() {
  const std::size_t count = kSoundRate / 10;
  std::vector<float> shape(count);
  float phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kSoundRate;
    const float frequency = 1500.0f * std::exp(-t * 12.0f) + 300.0f;
    phase += kTau * frequency / kSoundRate;
    // A sine driven into soft clipping: a square-ish, bright tone.
    const float tone = std::tanh(3.0f * std::sin(phase));
    shape[i] = tone * std::exp(-t * 22.0f) * EdgeRamp(i, count);
  }
  return ToSamples(shape, kShotPeak);
}

std::vector<std::int16_t> SynthesizeBlast() {
  const std::size_t count = kSoundRate * 2 / 5;
  std::vector<float> shape(count);
  Random random(std::string_view("BOM"));
  float rumble = 0, phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kSoundRate;
    // White noise through a low-pass whose cutoff falls as the blast dies.
    const float smoothing = 0.08f + 0.5f * std::exp(-t * 10.0f);
    rumble += smoothing * (random.Range(-1.0f, 1.0f) - rumble);
    phase += kTau * (90.0f - 50.0f * t) / kSoundRate;
    const float thump = std::sin(phase) * std::exp(-t * 9.0f);
    shape[i] = (1.6f * rumble * std::exp(-t * 7.0f) + 0.5f * thump) * EdgeRamp(i, count);
  }
  return ToSamples(shape, kBlastPeak);
}

}  // namespace assetmaker
