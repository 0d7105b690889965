// The fifth boss's rings of 20 and 30 from the boss's centre line.
#include "stages/common/boss_rings.h"
#include "stages/scene8/sc8_boss.h"
#include "stages/scene8/sc8_boss_sets.h"

namespace {

constexpr int kSlowRingTicks[] = {30, 60, 90, 120, 150, 180, 210, 240, 270, 300};
// Set D's last tick equals its period, so its tenth ring never fires.
constexpr int kQuickRingTicks[] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
constexpr BulletOwner kBoss = BossOwner(Sc8BossState);

}  // namespace

AimedShotRecord Sc8Val20241A[200];
constinit const AimedRingSet Sc8Val20241ASet =
    BossRing(Sc8Val20241A, {.owner = kBoss, .ringSize = 20, .muzzleX = 220, .muzzleY = 220, .speed = 140, .period = 340,
                           .ticks = kSlowRingTicks});
ZV_AIMED_RING_BOSS_OPERATIONS(Sc8Val20241A)

// Complete, but nothing in the game launches it.
AimedShotRecord Sc8Val20241B[300];
constinit const AimedRingSet Sc8Val20241BSet =
    BossRing(Sc8Val20241B, {.owner = kBoss, .ringSize = 30, .muzzleX = 220, .muzzleY = 220, .speed = 120, .period = 340,
                           .ticks = kSlowRingTicks});
ZV_AIMED_RING_BOSS_OPERATIONS(Sc8Val20241B)

AimedShotRecord Sc8Val20241C[200];
constinit const AimedRingSet Sc8Val20241CSet =
    BossRing(Sc8Val20241C, {.owner = kBoss, .ringSize = 20, .muzzleX = 220, .muzzleY = 220, .speed = 140, .period = 1000,
                           .ticks = kQuickRingTicks});
ZV_AIMED_RING_BOSS_OPERATIONS(Sc8Val20241C)

AimedShotRecord Sc8Val20241D[300];
constinit const AimedRingSet Sc8Val20241DSet =
    BossRing(Sc8Val20241D, {.owner = kBoss, .ringSize = 30, .muzzleX = 220, .muzzleY = 220, .speed = 120, .period = 100,
                           .ticks = kQuickRingTicks});
ZV_AIMED_RING_BOSS_OPERATIONS(Sc8Val20241D)

// Launched here and by the scene-9 boss schedule as well.
AimedShotRecord Sc8Val20241H[300];
constinit const AimedRingSet Sc8Val20241HSet =
    BossRing(Sc8Val20241H, {.owner = kBoss, .ringSize = 30, .muzzleX = 220, .muzzleY = 180, .speed = 100, .period = 340,
                           .ticks = kSlowRingTicks});
ZV_AIMED_RING_BOSS_OPERATIONS(Sc8Val20241H)
