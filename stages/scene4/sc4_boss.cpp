#include "stages/scene4/sc4_boss.h"

#include <iterator>

#include "game/sprite_assets.h"
#include "stages/stage2/sc3_boss_sets.h"

BossState Sc4BossState;
BossBlast Sc4BossLargeBlasts[BossLargeBlastCount];
BossBlast Sc4BossSmallBlasts[BossSmallBlastCount];
LockOnTarget Sc4BossLockOnTargetsL[Sc4BossLockPoints];
LockOnTarget Sc4BossLockOnTargetsR[Sc4BossLockPoints];

namespace {

const BossSmokePuff kSmoke[] = {
    {.maxHp = 90, .dx = 140, .dy = 70, .slide = 28, .picture = &SpriteAssets::ZBAK4B},
    {.maxHp = 90, .dx = 220, .dy = 70, .slide = 28, .picture = &SpriteAssets::ZBAK4B},
    {.maxHp = 70, .dx = 60, .dy = 20, .slide = 28, .picture = &SpriteAssets::ZBAK4B},
    {.maxHp = 70, .dx = 300, .dy = 20, .slide = 28, .picture = &SpriteAssets::ZBAK4B},
};

}  // namespace

constinit const BossDef Sc4Boss{
    .scene = 4,
    .name = "Sc4Boss",
    .state = &Sc4BossState,
    .startHp = 600,
    .emitterCount = 0,
    .resetKeepsHitFlags = true,
    .hitBox = {.left = 80, .right = 300, .volleyRight = 340, .subPoints = 100, .mainPoints = 50, .volleyPoints = 50},
    .locks = LockTables(Sc4BossLockOnTargetsL, Sc4BossLockOnTargetsR),
    .sight = {.right = 400, .bottom = 340},
    .largeBlasts = Sc4BossLargeBlasts,
    .smallBlasts = Sc4BossSmallBlasts,
    .largeSpread = {.width = 440, .height = 280},
    .smallSpread = {.width = 440, .height = 280},
    .smoke = kSmoke,
    .smokeCount = static_cast<int>(std::size(kSmoke)),
    .nextScene = 5,
    .transitionSteps = 30,
    // The second boss's drop pairs and V rows that this stage launches too.
    .parkSets = Sc3BossSets_ParkSceneFourSection,
};
