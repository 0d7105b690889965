// The second boss's rings: 6 rings of 12 from two points 100 pixels either
// side of the boss's centre line, both aimed at the ship, so the rings come
// in pairs.
#include "stages/common/boss_rings.h"
#include "stages/scene3/sc3_boss.h"
#include "stages/scene3/sc3_boss_sets.h"

namespace {

constexpr int kRingTicks[] = {30, 50, 90, 110, 130, 150};
constexpr BulletOwner kBoss = BossOwner(Sc3BossState);

}  // namespace

AimedShotRecord Sc3Val20241A[BossRingRecords];
constinit const AimedRingSet Sc3Val20241ASet = BossRingOfTwelve(Sc3Val20241A, kBoss, 140, 200, kRingTicks);
ZV_AIMED_RING_BOSS_OPERATIONS(Sc3Val20241A)

AimedShotRecord Sc3Val20241B[BossRingRecords];
constinit const AimedRingSet Sc3Val20241BSet = BossRingOfTwelve(Sc3Val20241B, kBoss, 340, 200, kRingTicks);
ZV_AIMED_RING_BOSS_OPERATIONS(Sc3Val20241B)
