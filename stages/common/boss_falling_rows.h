// Falling sets that several bosses carry alike, as row builders: a row
// gives only what differs between the bosses.
#pragma once

#include "enemies/bullets/drop_pair.h"
#include "enemies/bullets/split_drop.h"
#include "enemies/bullets/v_row.h"
#include "game/sprite_assets.h"

// Large VAL405 twin drops: ten pairs every 140 frames, falling at 200 pixels
// a second, each drop's box reaching 10 pixels left of the ship. A row gives
// the two columns and the height from the boss's corner, and how fast the
// two drops of a pair move apart (0: straight down).
inline constexpr int BossTwinDropTicks[DropPairPairs] = {10, 20, 30, 40, 50, 80, 90, 100, 110, 120};

constexpr DropPairSet<ShotRecord> BossTwinDrops(ShotRecord (&records)[DropPairRecords], BulletOwner owner,
                                                float leftX, float rightX, float launchY, float drift = 0) {
  return {.records = records,
          .fallField = &ShotRecord::vy,
          .owner = owner,
          .period = 140,
          .ticks = BossTwinDropTicks,
          .leftX = leftX,
          .rightX = rightX,
          .launchY = launchY,
          .fallSpeed = 200,
          .drift = drift,
          .bombClear = true,
          .box = {-10, 30, 0, 30},
          .picture = &SpriteAssets::VAL405,
          .leftCell = 120,
          .rightCell = 120,
          .cellSize = 40};
}

// Volleys of five glowing shots whose columns start side by side, 22 pixels
// apart, in a shallow V; only the outer two drift, outward. Ten volleys
// every 150 frames, falling at 180 pixels a second. A row gives the first
// column's x from the boss's corner and the outer columns' drift per pass.
inline constexpr int BossSideBySideTicks[] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

constexpr VRowSet BossSideBySideRow(ShotRecord (&records)[50], BulletOwner owner, float firstX,
                                    float outerDrift) {
  return VRowOver(records, {.volleys = 10,
                            .columns = 5,
                            .owner = owner,
                            .period = 150,
                            .ticks = BossSideBySideTicks,
                            .columnX = {firstX, firstX + 22, firstX + 44, firstX + 66, firstX + 88},
                            .xPerColumn = true,
                            .rowY = {50, 73, 80, 73, 50},
                            .drift = {-outerDrift, 0, 0, 0, outerDrift},
                            .fallSpeed = 180,
                            .bombClear = true,
                            .box = {10, 30, 20, 30},
                            .picture = &SpriteAssets::VAL20241,
                            .cellSize = 20,
                            .look = VRowLook::Strip,
                            .blit = DropBlit::Add,
                            .stripCells = 24});
}

// Split drops as the bosses that share them fire them: a group of two falls
// at 140 pixels a second, its shots drifting apart at 15; a group of three
// at 120, drifting at 13; a group of four at 110, its pairs drifting at 7
// and 20. A row gives the muzzle from the boss's corner and the look.
struct BossSplitDropLook {
  const int* picture;
  bool animated;
};

template <int Count>
constexpr SplitDropSet BossSplitDrop(ShotRecord (&records)[Count], BulletOwner owner, float muzzleX, float muzzleY,
                                     BossSplitDropLook look) {
  struct Fall {
    float speed, rateA, rateB;
  };
  constexpr Fall fall = Count == 2 ? Fall{140, 15, 0} : Count == 3 ? Fall{120, 13, 0} : Fall{110, 7, 20};
  return SplitDropOver(records, {.owner = owner,
                                 .muzzleX = muzzleX,
                                 .muzzleY = muzzleY,
                                 .fallSpeed = fall.speed,
                                 .rateA = fall.rateA,
                                 .rateB = fall.rateB,
                                 .picture = look.picture,
                                 .animated = look.animated});
}

// A boss's split-drop set: its records, its row and its operations.
#define ZV_BOSS_SPLIT_DROP(set, n, owner, look, x, y)                            \
  ShotRecord set[n];                                                             \
  constinit const SplitDropSet set##Set = BossSplitDrop(set, owner, x, y, look); \
  ZV_SPLIT_DROP_OPERATIONS(set)
