/*
 * Runs the AimedFan kind: Fire steps every launch counter, then launches each group whose tick has
 * come, record by record through FireOne; Move, Draw and Park pass the whole record table to the
 * shared aimed routines.
 */
#include "enemies/bullets/aimed_fan.h"

#include <numbers>

namespace {

constexpr float kFanStep = 2 * std::numbers::pi_v<float> / 30;  // 12 degrees
// Turned pictures point up at angle 0; the heading runs clockwise from +x.
constexpr float kTurnedAngleBase = 270;

}  // namespace

void AimedFan_Fire(const AimedFanSet& set) {
  BulletRules_StepLaunchCounters(set.records, set.count, set.period);
  int groupSize = set.count / AimedFanGroups;
  for (int g = 0; g < AimedFanGroups; ++g) {
    int first = g * groupSize;
    for (int i = first; i < first + groupSize; ++i)
      if (set.records[i].launchCounter == set.ticks[g]) AimedFan_FireOne(set, i, first);
  }
}

void AimedFan_FireOne(const AimedFanSet& set, int i, int first) {
  // The turn is (place in group - centre) steps of 12 degrees: with groups of 5 and centre 2,
  // places 0 to 4 turn -24, -12, 0, 12 and 24 degrees.
  AimedLaunch_AtShip(set.records[i], set.owner.X() + set.offsetX, set.owner.Y() + set.offsetY, set.speed,
                     set.aimOffset, static_cast<float>(i - first - set.centre) * kFanStep);
}

void AimedFan_Move(const AimedFanSet& set) { AimedFlight_Move(set.records, set.count, set.bounds); }

void AimedFan_Draw(const AimedFanSet& set) {
  switch (set.look) {
    case FanLook::Strip:
      AimedStrip_DrawAll(set.records, set.count, *set.picture, set.cell, set.cells);
      return;
    case FanLook::Rotated:
      for (int i = 0; i < set.count; ++i) Aim_DrawRotated(set.records[i], *set.picture, set.cell, set.cell);
      return;
    case FanLook::Turned:
      for (int i = 0; i < set.count; ++i)
        if (set.records[i].active != 0) AimedTurned_Draw(set.records[i], *set.picture, kTurnedAngleBase);
      return;
  }
}

void AimedFan_Park(const AimedFanSet& set) {
  AimedScheduled_Park(set.records, set.count, set.animRandom);
  for (int i = 0; i < set.count; ++i) set.records[i].heading = set.restHeading;
}
