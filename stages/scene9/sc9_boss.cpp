#include "stages/scene9/sc9_boss.h"

#include <iterator>

#include "game/sprite_assets.h"
#include "stages/stage5/sc8_boss_sets.h"

BossState Sc9BossState;
BossBlast Sc9BossLargeBlasts[BossLargeBlastCount];
BossBlast Sc9BossSmallBlasts[BossSmallBlastCount];
LockOnTarget Sc9BossLockOnTargetsL[Sc9BossLockPoints];
LockOnTarget Sc9BossLockOnTargetsR[Sc9BossLockPoints];

namespace {

const BossSmokePuff kSmoke[] = {
    {.maxHp = 90, .dx = 180, .dy = 130, .slide = 28, .picture = &SpriteAssets::ZBAK3B},
    {.maxHp = 90, .dx = 220, .dy = 130, .slide = 28, .picture = &SpriteAssets::ZBAK3B},
    {.maxHp = 70, .dx = 120, .dy = 70, .slide = 28, .picture = &SpriteAssets::ZBAK3B},
    {.maxHp = 70, .dx = 280, .dy = 70, .slide = 28, .picture = &SpriteAssets::ZBAK3B},
};

}  // namespace

constinit const BossDef Sc9Boss{
    .scene = 9,
    .name = "Sc9Boss",
    .state = &Sc9BossState,
    .startHp = 1220,
    .emitterCount = 0,
    .resetKeepsHitFlags = true,
    .hitBox = {.left = 50, .right = 370, .volleyRight = 410, .subPoints = 100, .mainPoints = 50, .volleyPoints = 50},
    .locks = LockTables(Sc9BossLockOnTargetsL, Sc9BossLockOnTargetsR),
    .sight = {.right = 440, .bottom = 340},
    .largeBlasts = Sc9BossLargeBlasts,
    .smallBlasts = Sc9BossSmallBlasts,
    .largeSpread = {.width = 480, .height = 320},
    .smallSpread = {.width = 480, .height = 320},
    .smoke = kSmoke,
    .smokeCount = static_cast<int>(std::size(kSmoke)),
    .nextScene = 10,
    .transitionSteps = 60,
    .parkSets = Sc8BossSets_ParkSceneNineSection,
};
