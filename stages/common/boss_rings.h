// The rings of twelve that two bosses carry and nothing launches: 72
// records in six rings, the first shot of each on the aim, 140 pixels a
// second, drawn from the 24-cell VAL20241 strip. A row differs only in its
// owner, its muzzle's x and its schedule.
#pragma once

#include "enemies/bullets/aimed_ring.h"
#include "game/sprite_assets.h"

constexpr int BossRingRecords = 72;

constexpr AimedRingSet BossRingOfTwelve(AimedShotRecord (&records)[BossRingRecords], BulletOwner owner,
                                        float muzzleX, int period, const int* ticks) {
  return {.records = records,
          .count = BossRingRecords,
          .ringSize = 12,
          .owner = owner,
          .offsetX = muzzleX,
          .offsetY = 130,
          .aimOffset = 20,
          .speed = 140,
          .period = period,
          .ticks = ticks,
          .picture = &SpriteAssets::VAL20241,
          .bounds = {20, {10, 30, 20, 30}, true},
          .animRandom = 10,
          .cell = 20,
          .cells = 24};
}
