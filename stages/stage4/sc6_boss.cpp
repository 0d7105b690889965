/*
 * Defines the fourth boss as data. The state block, the large and small blast pools, both lock-on
 * tables and the intro block are globals. The constinit Sc6Boss definition points at each of them
 * and adds its fixed values: 1000 starting hit points, hit box, sight, spreads, pictures and next
 * scene 8.
 */
#include "stages/stage4/sc6_boss.h"

#include <iterator>

#include "game/sprite_assets.h"

BossState Sc6BossState;
BossBlast Sc6BossLargeBlasts[BossLargeBlastCount];
BossBlast Sc6BossSmallBlasts[BossSmallBlastCount];
LockOnTarget Sc6BossLockOnTargetsL[Sc6BossLockPoints];
LockOnTarget Sc6BossLockOnTargetsR[Sc6BossLockPoints];
BossIntro Sc6BossIntro;

namespace {

// Three smoke puffs that share one picture, placed at dx 30, 270 and 150. smokeCount below is
// std::size of this array, so a puff added here is counted with no other edit.
const BossSmokePuff kSmoke[] = {
    {.maxHp = 60, .dx = 30, .dy = 20, .slide = 28, .picture = &SpriteAssets::ZBAK3B},
    {.maxHp = 60, .dx = 270, .dy = 20, .slide = 28, .picture = &SpriteAssets::ZBAK3B},
    {.maxHp = 60, .dx = 150, .dy = 100, .slide = 28, .picture = &SpriteAssets::ZBAK3B},
};

}  // namespace

constinit const BossDef Sc6Boss{
    .scene = 6,
    .name = "Sc6Boss",
    .state = &Sc6BossState,
    .startHp = 1000,
    .emitterCount = 6,
    .resetKeepsHitFlags = true,
    .hitBox = {.left = 50, .right = 270, .volleyRight = 310, .subPoints = 100, .mainPoints = 50, .volleyPoints = 50},
    .locks = LockTables(Sc6BossLockOnTargetsL, Sc6BossLockOnTargetsR),
    .sight = {.right = 340, .bottom = 340},
    .largeBlasts = Sc6BossLargeBlasts,
    .smallBlasts = Sc6BossSmallBlasts,
    .largeSpread = {.width = 380, .height = 320},
    .smallSpread = {.width = 380, .height = 320},
    .body = {.picture = &SpriteAssets::BOSS51, .right = 380, .bottom = 460},
    .smoke = kSmoke,
    .smokeCount = static_cast<int>(std::size(kSmoke)),
    .intro = &Sc6BossIntro,
    .introPicture = {.picture = &SpriteAssets::BOS511, .right = 480, .bottom = 480},
    .nextScene = 8,
    .transitionSteps = 30,
};
