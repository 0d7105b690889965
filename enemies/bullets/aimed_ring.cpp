/*
 * Drives ring sets on a repeating schedule. Fire steps each record's launch counter and launches
 * every record of a ring once that ring's tick comes. FireOne aims one record from the owner's
 * point, so a caller can also start a single record. Move and Draw hand the records to the shared
 * flight and strip routines, and Park resets the records and then their headings.
 */
#include "enemies/bullets/aimed_ring.h"

#include <numbers>

void AimedRing_Fire(const AimedRingSet& set) {
  BulletRules_StepLaunchCounters(set.records, set.count, set.period);
  // count is rings x ringSize, so the loop visits whole rings only.
  for (int ring = 0; ring * set.ringSize < set.count; ++ring) {
    int first = ring * set.ringSize;
    for (int i = first; i < first + set.ringSize; ++i)
      if (set.records[i].launchCounter == set.ticks[ring]) AimedRing_FireOne(set, i);
  }
}

void AimedRing_FireOne(const AimedRingSet& set, int i) {
  // The turn grows with the index over the whole set, whole turns included.
  float step = 2 * std::numbers::pi_v<float> / static_cast<float>(set.ringSize);
  AimedLaunch_AtShip(set.records[i], set.owner.X() + set.offsetX, set.owner.Y() + set.offsetY, set.speed,
                     set.aimOffset, static_cast<float>(i) * step);
}

void AimedRing_Move(const AimedRingSet& set) { AimedFlight_Move(set.records, set.count, set.bounds); }

void AimedRing_Draw(const AimedRingSet& set) { AimedStrip_DrawAll(set.records, set.count, *set.picture, set.cell, set.cells); }

void AimedRing_Park(const AimedRingSet& set) {
  AimedScheduled_Park(set.records, set.count, set.animRandom);
  // The rest heading is set after AimedScheduled_Park, so it is what a parked record keeps.
  for (int i = 0; i < set.count; ++i) set.records[i].heading = set.restHeading;
}
