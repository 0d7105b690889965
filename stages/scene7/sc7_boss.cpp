#include "stages/scene7/sc7_boss.h"

#include <iterator>

#include "game/sprite_assets.h"

BossState Sc7BossState;
BossBlast Sc7BossLargeBlasts[BossLargeBlastCount];
BossBlast Sc7BossSmallBlasts[BossSmallBlastCount];
LockOnTarget Sc7BossLockOnTargetsL[Sc7BossLockPoints];
LockOnTarget Sc7BossLockOnTargetsR[Sc7BossLockPoints];

namespace {

const BossSmokePuff kSmoke[] = {
    {.maxHp = 70, .dx = 70, .dy = 20, .slide = 28, .picture = &SpriteAssets::ZBAK3B},
    {.maxHp = 70, .dx = 310, .dy = 20, .slide = 28, .picture = &SpriteAssets::ZBAK3B},
    {.maxHp = 70, .dx = 190, .dy = 100, .slide = 28, .picture = &SpriteAssets::ZBAK3B},
};

}  // namespace

constinit const BossDef Sc7Boss{
    .scene = 7,
    .name = "Sc7Boss",
    .state = &Sc7BossState,
    .startHp = 1400,
    .emitterCount = 0,
    .resetKeepsHitFlags = true,
    .hitBox = {.left = 50, .right = 330, .volleyRight = 370, .subPoints = 250, .mainPoints = 50, .volleyPoints = 50,
               .bombDamage = 35},
    .locks = LockTables(Sc7BossLockOnTargetsL, Sc7BossLockOnTargetsR),
    .sight = {.right = 400, .bottom = 340},
    .largeBlasts = Sc7BossLargeBlasts,
    .smallBlasts = Sc7BossSmallBlasts,
    .largeSpread = {.width = 460, .height = 330},
    .smallSpread = {.width = 460, .height = 330},
    .smoke = kSmoke,
    .smokeCount = static_cast<int>(std::size(kSmoke)),
    .nextScene = 8,
    .transitionSteps = 30,
};
