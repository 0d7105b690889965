// The rings of glowing shots that the bosses fire: every one is drawn from
// the 24-cell VAL20241 strip of 20-pixel cells, aims 20 pixels into the
// ship, and is freed 20 pixels past the field or by the bomb. A row gives
// the rest: owner, ring size, muzzle, speed and schedule.
#pragma once

#include "enemies/bullets/aimed_ring.h"
#include "game/sprite_assets.h"

struct BossRingRow {
  BulletOwner owner;
  int ringSize;
  float muzzleX, muzzleY;  // from the owner's corner
  float speed;
  int period;
  const int* ticks;  // one per ring
  float restHeading = AimedRestHeading;
};

template <int Count>
constexpr AimedRingSet BossRing(AimedShotRecord (&records)[Count], BossRingRow row) {
  if (Count % row.ringSize != 0) throw "the records do not fill whole rings";
  return {.records = records,
          .count = Count,
          .ringSize = row.ringSize,
          .owner = row.owner,
          .offsetX = row.muzzleX,
          .offsetY = row.muzzleY,
          .aimOffset = 20,
          .speed = row.speed,
          .period = row.period,
          .ticks = row.ticks,
          .picture = &SpriteAssets::VAL20241,
          .bounds = {20, {10, 30, 20, 30}, true},
          .animRandom = 10,
          .cell = 20,
          .cells = 24,
          .restHeading = row.restHeading};
}

// The rings of twelve that several bosses carry: 72 records in six rings,
// leaving 130 pixels below the boss's corner at 140 pixels a second.
constexpr int BossRingRecords = 72;

constexpr AimedRingSet BossRingOfTwelve(AimedShotRecord (&records)[BossRingRecords], BulletOwner owner,
                                        float muzzleX, int period, const int* ticks) {
  return BossRing(records, {.owner = owner,
                            .ringSize = 12,
                            .muzzleX = muzzleX,
                            .muzzleY = 130,
                            .speed = 140,
                            .period = period,
                            .ticks = ticks});
}
