/*
 * Runs one arm-drop set frame by frame. Spawn steps the shared counters and launches each record
 * whose tick has come. Move lets each active record fall through the shared fall rule. Draw blits
 * all twenty records, and Park resets them at the start of a stage.
 */
#include "enemies/bullets/arm_drop.h"

#include "engine/qz_blend.h"

namespace {

constexpr int kTickStep = 10;
constexpr int kPeriod = 200;
constexpr int kWrapTo = 10;

}  // namespace

void ArmDrop_Spawn(const ArmDropSet& set) {
  // Counters step before the tick test, so a counter that wraps from 200 to 10 launches record 0
  // in that same call.
  BulletRules_StepLaunchCounters(set.records, ArmDropRecords, kPeriod, kWrapTo);
  for (int k = 0; k < ArmDropRecords; ++k)
    if (set.records[k].launchCounter == kTickStep * (k + 1)) ArmDrop_Launch(set, k, k);
}

void ArmDrop_Launch(const ArmDropSet& set, int i, int j) {
  // A record still falling when its tick comes is skipped and waits a whole cycle of 190 steps,
  // from 10 back round to 10.
  if (set.records[i].active != 0) return;
  set.records[i].active = 1;
  set.records[j].x = set.owner.X() + set.launchX;
  set.records[j].y = set.owner.Y() + set.launchY;
}

void ArmDrop_Move(const ArmDropSet& set) {
  for (int i = 0; i < ArmDropRecords; ++i) {
    ShotRecord& r = set.records[i];
    if (r.active == 0) continue;
    // No side or top limit: an arm beyond a side falls on unseen.
    BulletRules_FallStep(r, {set.fallSpeed, set.sideways, set.bombClear, set.box});
  }
}

void ArmDrop_Draw(const ArmDropSet& set) {
  for (int i = 0; i < ArmDropRecords; ++i) {
    const ShotRecord& r = set.records[i];
    qzDraw::BlitAdd(static_cast<int>(r.x), static_cast<int>(r.y), *set.picture, 0, 0, set.width, set.height);
  }
}

// Zeroes the counters too, so after a park record 0 launches on the tenth Spawn.
void ArmDrop_Park(const ArmDropSet& set) { BossShotRecords_Park(set.records, ArmDropRecords); }
