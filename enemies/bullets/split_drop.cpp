/*
 * Runs a SplitDrop set over its record table. Spawn starts each free record at the owner's corner
 * plus the muzzle offset, Move drifts and drops the records, Draw blits them and Park resets them.
 * SplitDrop_Rate gives each record's sideways rate from its index and the set's count, and Move
 * asks it for every record on every record's pass.
 */
#include "enemies/bullets/split_drop.h"

#include "engine/qz_draw.h"
#include "engine/qz_system.h"

namespace {

constexpr int kCell = 16;
constexpr int kStripCells = 16;
constexpr ShipBox kShipBox{14, 30, 24, 30};

}  // namespace

// Record order sets the sign. With count 4, rateA 20 and rateB 50, records 0 to 3 get -20, +20,
// -50 and +50. Any count other than 2 or 3 takes this four-record branch.
float SplitDrop_Rate(const SplitDropSet& set, int i) {
  switch (set.count) {
    case 2:
      return i == 0 ? -set.rateA : set.rateA;
    case 3:
      return i == 0 ? -set.rateA : i == 2 ? set.rateA : 0;
    default: {
      float rate = i < 2 ? set.rateA : set.rateB;
      return i % 2 == 0 ? -rate : rate;
    }
  }
}

void SplitDrop_Spawn(const SplitDropSet& set) {
  for (int i = 0; i < set.count; ++i) {
    ShotRecord& r = set.records[i];
    if (r.active != 0) continue;
    r.active = 1;
    r.x = set.owner.X() + set.muzzleX;
    r.y = set.owner.Y() + set.muzzleY;
  }
}

void SplitDrop_Move(const SplitDropSet& set) {
  for (int i = 0; i < set.count; ++i) {
    // The drift belongs to each record's pass, so a drifting shot moves
    // sideways at `count` times its rate.
    for (int j = 0; j < set.count; ++j) set.records[j].x += SplitDrop_Rate(set, j) * FrameDelta;
    ShotRecord& r = set.records[i];
    // The drift above has already run for every record, so a free record still slides even though
    // it skips the fall.
    if (r.active == 0) continue;
    // Every split drop falls straight and the bomb clears it.
    BulletRules_FallStep(r, {.fallSpeed = set.fallSpeed, .sideways = 0, .bombClear = true, .box = kShipBox});
  }
}

void SplitDrop_Draw(const SplitDropSet& set) {
  for (int i = 0; i < set.count; ++i) {
    ShotRecord& r = set.records[i];
    int left = set.animated ? kCell * r.animFrame : 0;
    qzDraw::Blit(static_cast<int>(r.x), static_cast<int>(r.y), *set.picture, left, 0, left + kCell, kCell);
    // The frame steps after each draw, so an animated record shows cells 0 to 15 in turn and then
    // wraps to 0.
    if (set.animated && ++r.animFrame >= kStripCells) r.animFrame = 0;
  }
}

void SplitDrop_Park(const SplitDropSet& set) { BossShotRecords_Park(set.records, set.count); }
