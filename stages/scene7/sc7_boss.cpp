#include "stages/scene7/sc7_boss.h"

#include "game/screen_layout.h"
#include "game/sprite_assets.h"
#include "stages/common/boss_paths.h"
#include "stages/scene7/sc7_boss_sets.h"

BossState Sc7BossState;
BossBlast Sc7BossLargeBlasts[BossLargeBlastCount];
BossBlast Sc7BossSmallBlasts[BossSmallBlastCount];
LockOnTarget Sc7BossLockOnTargetsL[Sc7BossLockPoints];
LockOnTarget Sc7BossLockOnTargetsR[Sc7BossLockPoints];

namespace {

using W = BossPathWindow;
constexpr float kHomeX = static_cast<float>(FieldX(170));

// The boss waits above the field, comes down, holds at the top and loops:
// right, left, right, then a diamond of four diagonal legs and back to the
// hold. The gaps between windows leave it where it is.
constexpr BossPathWindow kEntry[] = {
    {.lo = 0, .hi = 90, .op = W::Place, .a = kHomeX, .b = -400},
    {.lo = 91, .hi = 135, .op = W::Move, .b = 80},
    {.lo = 135, .hi = 162, .op = W::Place, .a = kHomeX, .b = 0},
};

constexpr BossPathWindow kAfterTheLoop[] = {
    {.lo = 241, .hi = BossPathOpenEnd, .op = W::Loop, .a = 151},
};

constexpr auto kPath = BossPath(kEntry, BossSwayAndDiamond, kAfterTheLoop);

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
    .resetKeepsHitFlags = true,
    .hitBox = {.left = 50, .right = 330, .volleyRight = 370, .subPoints = 250, .mainPoints = 50, .volleyPoints = 50,
               .bombDamage = 35},
    .locks = LockTables(Sc7BossLockOnTargetsL, Sc7BossLockOnTargetsR),
    // Only the right lasers' locks are marked.
    .drawsLockTable = {false, true},
    .sight = {.right = 400, .bottom = 340},
    .largeBlasts = Sc7BossLargeBlasts,
    .smallBlasts = Sc7BossSmallBlasts,
    .largeSpread = {.width = 460, .height = 330},
    .smallSpread = {.width = 460, .height = 330},
    .body = {.picture = &SpriteAssets::BOSS61, .right = 460, .bottom = 400},
    .smoke = kSmoke,
    .path = kPath,
    .nextScene = 8,
    .transitionSteps = 30,
    .parkSets = Sc7BossSets_Park,
};
