// The fifth boss's rings of 20 and 30 from the boss's centre line.
#include "game/sprite_assets.h"
#include "stages/stage5/sc8_boss.h"
#include "stages/stage5/sc8_boss_sets.h"

namespace {

// Firing ticks within a set's period. With period 340 all ten fall before the period ends, the
// last at tick 300.
constexpr int kSlowRingTicks[] = {30, 60, 90, 120, 150, 180, 210, 240, 270, 300};
// Set D's last tick equals its period, so its tenth ring never fires.
constexpr int kQuickRingTicks[] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
// One flight bound shared by all five ring sets.
constexpr AimedFlightBounds kRingBounds{.margin = 20, .box = {10, 30, 20, 30}, .bombClear = true};

}  // namespace

// 200 records hold ten rings of 20, one ring per tick. This array size, .count below and the 200
// in the header's declaration must agree.
AimedShotRecord Sc8Val20241A[200];
constinit const AimedRingSet Sc8Val20241ASet{
    .records = Sc8Val20241A, .count = 200, .ringSize = 20,
    .owner = BossOwner(Sc8BossState), .offsetX = 220, .offsetY = 220,
    .aimOffset = 20, .speed = 140, .period = 340, .ticks = kSlowRingTicks,
    .picture = &SpriteAssets::VAL20241, .bounds = kRingBounds, .animRandom = 10,
    .cell = 20, .cells = 24};
ZV_AIMED_RING_BOSS_OPERATIONS(Sc8Val20241A)

// Complete, but nothing in the game launches it.
AimedShotRecord Sc8Val20241B[300];
// Same as A except for rings of 30 at speed 120, which fill 300 records.
constinit const AimedRingSet Sc8Val20241BSet{
    .records = Sc8Val20241B, .count = 300, .ringSize = 30,
    .owner = BossOwner(Sc8BossState), .offsetX = 220, .offsetY = 220,
    .aimOffset = 20, .speed = 120, .period = 340, .ticks = kSlowRingTicks,
    .picture = &SpriteAssets::VAL20241, .bounds = kRingBounds, .animRandom = 10,
    .cell = 20, .cells = 24};
ZV_AIMED_RING_BOSS_OPERATIONS(Sc8Val20241B)

AimedShotRecord Sc8Val20241C[200];
// The quick ticks end at 100, so all ten of C's rings come in the first tenth of its 1000-tick
// period.
constinit const AimedRingSet Sc8Val20241CSet{
    .records = Sc8Val20241C, .count = 200, .ringSize = 20,
    .owner = BossOwner(Sc8BossState), .offsetX = 220, .offsetY = 220,
    .aimOffset = 20, .speed = 140, .period = 1000, .ticks = kQuickRingTicks,
    .picture = &SpriteAssets::VAL20241, .bounds = kRingBounds, .animRandom = 10,
    .cell = 20, .cells = 24};
ZV_AIMED_RING_BOSS_OPERATIONS(Sc8Val20241C)

AimedShotRecord Sc8Val20241D[300];
// With its tenth ring never firing, nine rings of 30 use 270 of these 300 records.
constinit const AimedRingSet Sc8Val20241DSet{
    .records = Sc8Val20241D, .count = 300, .ringSize = 30,
    .owner = BossOwner(Sc8BossState), .offsetX = 220, .offsetY = 220,
    .aimOffset = 20, .speed = 120, .period = 100, .ticks = kQuickRingTicks,
    .picture = &SpriteAssets::VAL20241, .bounds = kRingBounds, .animRandom = 10,
    .cell = 20, .cells = 24};
ZV_AIMED_RING_BOSS_OPERATIONS(Sc8Val20241D)

// Launched here and by the scene-9 boss schedule as well.
AimedShotRecord Sc8Val20241H[300];
// Same as B in ring size and slow ticks, but it starts at offsetY 180 instead of 220 and flies
// slower, at speed 100.
constinit const AimedRingSet Sc8Val20241HSet{
    .records = Sc8Val20241H, .count = 300, .ringSize = 30,
    .owner = BossOwner(Sc8BossState), .offsetX = 220, .offsetY = 180,
    .aimOffset = 20, .speed = 100, .period = 340, .ticks = kSlowRingTicks,
    .picture = &SpriteAssets::VAL20241, .bounds = kRingBounds, .animRandom = 10,
    .cell = 20, .cells = 24};
ZV_AIMED_RING_BOSS_OPERATIONS(Sc8Val20241H)
