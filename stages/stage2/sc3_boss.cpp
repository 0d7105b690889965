/*
 * Defines the storage of the scene-3 boss and its BossDef row, set by designated fields. The row
 * sets 1000 start hit points, 0 emitters, four smoke puffs and an intro picture, with nextScene
 * set to 5 after 60 transition steps. The fields it does not name keep BossDef's defaults.
 */
#include "stages/stage2/sc3_boss.h"

#include <iterator>

#include "game/sprite_assets.h"

BossState Sc3BossState;
BossBlast Sc3BossLargeBlasts[BossLargeBlastCount];
BossBlast Sc3BossSmallBlasts[BossSmallBlastCount];
// Five entries each, from Sc3BossLockPoints.
LockOnTarget Sc3BossLockOnTargetsL[Sc3BossLockPoints];
LockOnTarget Sc3BossLockOnTargetsR[Sc3BossLockPoints];
BossIntro Sc3BossIntro;

namespace {

// The puffs are mirrored about x 210: 150 with 270, and 90 with 330.
const BossSmokePuff kSmoke[] = {
    {.maxHp = 90, .dx = 150, .dy = 70, .slide = 28, .picture = &SpriteAssets::ZBAK3B},
    {.maxHp = 90, .dx = 270, .dy = 70, .slide = 28, .picture = &SpriteAssets::ZBAK3B},
    {.maxHp = 70, .dx = 90, .dy = 0, .slide = 28, .picture = &SpriteAssets::ZBAK3B},
    {.maxHp = 70, .dx = 330, .dy = 0, .slide = 28, .picture = &SpriteAssets::ZBAK3B},
};

}  // namespace

// The designated fields must follow the order in which BossDef declares them.
constinit const BossDef Sc3Boss{
    .scene = 3,
    .name = "Sc3Boss",
    .state = &Sc3BossState,
    .startHp = 1000,
    .emitterCount = 0,
    .resetKeepsHitFlags = true,
    .hitBox = {.left = 50, .right = 390, .volleyRight = 430, .subPoints = 250, .mainPoints = 60, .volleyPoints = 60,
               .bombDamage = 35},
    .locks = LockTables(Sc3BossLockOnTargetsL, Sc3BossLockOnTargetsR),
    .sight = {.right = 460, .bottom = 340},
    .largeBlasts = Sc3BossLargeBlasts,
    .smallBlasts = Sc3BossSmallBlasts,
    .largeSpread = {.width = 500, .height = 350},
    .smallSpread = {.width = 500, .height = 350},
    .body = {.picture = &SpriteAssets::BOSS71, .right = 500, .bottom = 400},
    .smoke = kSmoke,
    .smokeCount = static_cast<int>(std::size(kSmoke)),
    .intro = &Sc3BossIntro,
    .introPicture = {.picture = &SpriteAssets::BOSS71, .right = 500, .bottom = 400},
    .nextScene = 5,
    .transitionSteps = 60,
};
