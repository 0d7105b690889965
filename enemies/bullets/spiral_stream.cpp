/*
 * Runs the SpiralStream kind. Fire steps the owner's shared counter and launches the records whose
 * tick matches it. Launch places one free record with its ring's speed and its heading. Move, Draw
 * and Park pass the records to the shared aimed-shot helpers.
 */
#include "enemies/bullets/spiral_stream.h"

#include <numbers>

namespace {

constexpr float kHeadingStep = 2 * std::numbers::pi_v<float> / 36;  // 10 degrees

}  // namespace

void SpiralStream_Fire(const SpiralStreamSet& set) {
  int& counter = set.owner.Counter();
  // The counter runs from 1 to period - 1, then drops to wrapTo. With period 70, wrap 0 and step
  // 2, only ticks 2 to 68 match, so only in-ring indices 0 to 33 ever launch.
  if (++counter >= set.period) counter = set.wrapTo;
  for (int i = 0; i < set.count; ++i) {
    const int inRing = i % set.ring;
    if (set.skipsRingStart && inRing == 0) continue;
    const int tick = set.ticksThroughRings ? i : inRing;
    const int heading = set.ticksThroughRings ? inRing : i;
    if (counter == set.step * (tick + 1)) SpiralStream_Launch(set, i, heading + set.headingBase);
  }
}

void SpiralStream_Launch(const SpiralStreamSet& set, int i, int n) {
  AimedShotRecord& r = set.records[i];
  if (r.active != 0) return;
  r.active = 1;
  r.x = set.owner.X() + set.offsetX;
  r.y = set.owner.Y() + set.offsetY;
  r.speed = set.speed + set.ringSpeedStep * static_cast<float>(i / set.ring);
  r.heading = static_cast<float>(set.turn) * static_cast<float>(n) * kHeadingStep;
}

void SpiralStream_Move(const SpiralStreamSet& set) {
  AimedFlight_Move(set.records, set.count, set.bounds, set.sense);
}

void SpiralStream_Draw(const SpiralStreamSet& set) {
  if (set.stripCells > 0) {
    AimedStrip_DrawAll(set.records, set.count, *set.picture, set.stripCell, set.stripCells);
    return;
  }
  for (int i = 0; i < set.count; ++i) AimedTurned_Draw(set.records[i], *set.picture, set.angleBase, set.angleSign, set.turnedSize);
}

void SpiralStream_Park(const SpiralStreamSet& set) { AimedScheduled_Park(set.records, set.count, set.animRandom); }
