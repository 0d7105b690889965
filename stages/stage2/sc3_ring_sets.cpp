// The second boss's rings: 6 rings of 12 from two points 100 pixels either
// side of the boss's centre line, both aimed at the ship, so the rings come
// in pairs.
#include "game/sprite_assets.h"
#include "stages/stage2/sc3_boss.h"
#include "stages/stage2/sc3_boss_sets.h"

namespace {

constexpr int kRingTicks[] = {30, 50, 90, 110, 130, 150};
constexpr AimedFlightBounds kRingBounds{.margin = 20, .box = {10, 30, 20, 30}, .bombClear = true};

}  // namespace

AimedShotRecord Sc3Val20241A[72];
constinit const AimedRingSet Sc3Val20241ASet{
    .records = Sc3Val20241A, .count = 72, .ringSize = 12,
    .owner = BossOwner(Sc3BossState), .offsetX = 140, .offsetY = 130,
    .aimOffset = 20, .speed = 140, .period = 200, .ticks = kRingTicks,
    .picture = &SpriteAssets::VAL20241, .bounds = kRingBounds, .animRandom = 10,
    .cell = 20, .cells = 24};
ZV_AIMED_RING_BOSS_OPERATIONS(Sc3Val20241A)

AimedShotRecord Sc3Val20241B[72];
constinit const AimedRingSet Sc3Val20241BSet{
    .records = Sc3Val20241B, .count = 72, .ringSize = 12,
    .owner = BossOwner(Sc3BossState), .offsetX = 340, .offsetY = 130,
    .aimOffset = 20, .speed = 140, .period = 200, .ticks = kRingTicks,
    .picture = &SpriteAssets::VAL20241, .bounds = kRingBounds, .animRandom = 10,
    .cell = 20, .cells = 24};
ZV_AIMED_RING_BOSS_OPERATIONS(Sc3Val20241B)
