// The fifth boss's rings of 20 from the boss's centre line.
#include "game/sprite_assets.h"
#include "stages/stage5/sc8_boss.h"
#include "stages/stage5/sc8_boss_sets.h"

namespace {

constexpr int kTenRingTicks[] = {30, 60, 90, 120, 150, 180, 210, 240, 270, 300};
constexpr AimedFlightBounds kRingBounds{.margin = 20, .box = {10, 30, 20, 30}, .bombClear = true};

}  // namespace

AimedShotRecord Sc8Val20241A[200];
constinit const AimedRingSet Sc8Val20241ASet{
    .records = Sc8Val20241A, .count = 200, .ringSize = 20,
    .owner = BossOwner(Sc8BossState), .offsetX = 220, .offsetY = 220,
    .aimOffset = 20, .speed = 140, .period = 340, .ticks = kTenRingTicks,
    .picture = &SpriteAssets::VAL20241, .bounds = kRingBounds, .animRandom = 10,
    .cell = 20, .cells = 24};
ZV_AIMED_RING_BOSS_OPERATIONS(Sc8Val20241A)
