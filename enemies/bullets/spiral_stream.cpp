#include "enemies/bullets/spiral_stream.h"

#include <numbers>

namespace {

constexpr float kHeadingStep = 2 * std::numbers::pi_v<float> / 36;  // 10 degrees

}  // namespace

void SpiralStream_Fire(const SpiralStreamSet& set) {
  int& counter = set.owner.Counter();
  if (++counter >= set.period) counter = set.wrapTo;
  for (int k = 1; k <= SpiralStreamRecords; ++k)
    if (counter == set.step * k) SpiralStream_FireOne(set, k, k);
}

void SpiralStream_FireOne(const SpiralStreamSet& set, int k, int n) {
  AimedShotRecord& r = set.records[k - 1];
  if (r.active != 0) return;
  r.active = 1;
  r.x = set.owner.X() + set.offsetX;
  r.y = set.owner.Y() + set.offsetY;
  r.speed = set.speed;
  r.heading = static_cast<float>(set.turn) * static_cast<float>(n) * kHeadingStep;
}

void SpiralStream_Move(const SpiralStreamSet& set) {
  AimedFlight_Move(set.records, SpiralStreamRecords, set.bounds, set.sense);
}

void SpiralStream_Draw(const SpiralStreamSet& set) {
  for (int i = 0; i < SpiralStreamRecords; ++i) AimedTurned_Draw(set.records[i], *set.picture, set.angleBase);
}

void SpiralStream_Park(const SpiralStreamSet& set) { AimedScheduled_Park(set.records, SpiralStreamRecords, 0); }
