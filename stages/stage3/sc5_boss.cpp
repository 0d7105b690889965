/*
 * Defines the storage of the scene-5 boss and its BossDef row: 800 start hit points, six emitters,
 * four smoke puffs, and nextScene set to 6 after 30 transition steps. Unlike the scene-3 row, it
 * names no intro and no bombDamage, so those fields keep BossDef's defaults.
 */
#include "stages/stage3/sc5_boss.h"

#include <iterator>

#include "game/sprite_assets.h"

BossState Sc5BossState;
BossBlast Sc5BossLargeBlasts[BossLargeBlastCount];
BossBlast Sc5BossSmallBlasts[BossSmallBlastCount];
LockOnTarget Sc5BossLockOnTargetsL[Sc5BossLockPoints];
LockOnTarget Sc5BossLockOnTargetsR[Sc5BossLockPoints];

namespace {

// The puffs are mirrored about x 180: 140 with 220, and 60 with 300. The lower pair slides 19
// instead of 28.
const BossSmokePuff kSmoke[] = {
    {.maxHp = 90, .dx = 140, .dy = 70, .slide = 28, .picture = &SpriteAssets::ZBAK3B},
    {.maxHp = 90, .dx = 220, .dy = 70, .slide = 28, .picture = &SpriteAssets::ZBAK3B},
    {.maxHp = 70, .dx = 60, .dy = 150, .slide = 19, .picture = &SpriteAssets::ZBAK3B},
    {.maxHp = 70, .dx = 300, .dy = 150, .slide = 19, .picture = &SpriteAssets::ZBAK3B},
};

}  // namespace

// Its emitterCount of 6 matches the six entries of Sc5Chains, which are listed in the order of the
// boss's emitter counters.
constinit const BossDef Sc5Boss{
    .scene = 5,
    .name = "Sc5Boss",
    .state = &Sc5BossState,
    .startHp = 800,
    .emitterCount = 6,
    .resetKeepsHitFlags = true,
    .hitBox = {.left = 80, .right = 300, .volleyRight = 340, .subPoints = 100, .mainPoints = 50, .volleyPoints = 50},
    .locks = LockTables(Sc5BossLockOnTargetsL, Sc5BossLockOnTargetsR),
    .sight = {.right = 340, .bottom = 340},
    .largeBlasts = Sc5BossLargeBlasts,
    .smallBlasts = Sc5BossSmallBlasts,
    .largeSpread = {.width = 440, .height = 320},
    .smallSpread = {.width = 440, .height = 310},
    .body = {.picture = &SpriteAssets::BOSS41, .right = 440, .bottom = 380},
    .smoke = kSmoke,
    .smokeCount = static_cast<int>(std::size(kSmoke)),
    .nextScene = 6,
    .transitionSteps = 30,
};
