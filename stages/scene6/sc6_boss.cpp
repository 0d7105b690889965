#include "stages/scene6/sc6_boss.h"

#include "game/screen_layout.h"
#include "game/sprite_assets.h"
#include "stages/common/boss_paths.h"
#include "stages/scene6/sc6_boss_sets.h"

BossState Sc6BossState;
BossBlast Sc6BossLargeBlasts[BossLargeBlastCount];
BossBlast Sc6BossSmallBlasts[BossSmallBlastCount];
LockOnTarget Sc6BossLockOnTargetsL[Sc6BossLockPoints];
LockOnTarget Sc6BossLockOnTargetsR[Sc6BossLockPoints];
BossIntro Sc6BossIntro;

namespace {

using W = BossPathWindow;
constexpr float kRiserX = static_cast<float>(FieldX(160));
constexpr float kHomeX = static_cast<float>(FieldX(210));

// The riser waits below the field, then sweeps up through it; the boss
// waits above the field, comes down, holds at the top and loops: right,
// left, right, then a diamond of four diagonal legs and back to the hold.
// The gaps between windows leave everything where it is.
constexpr BossPathWindow kEntry[] = {
    {.lo = 0, .hi = 20, .op = W::IntroPlace, .a = kRiserX, .b = static_cast<float>(BottomY(600)), .c = 400},
    {.lo = 21, .loOpen = true, .hi = 59, .op = W::IntroRise, .a = kRiserX},
    {.lo = 60, .loOpen = true, .hi = 90, .op = W::Place, .a = kHomeX, .b = -460},
    {.lo = 91, .hi = 135, .op = W::Move, .b = 100},
    {.lo = 135, .hi = 162, .op = W::Place, .a = kHomeX, .b = 0},
};

constexpr BossPathWindow kAfterTheLoop[] = {
    {.lo = 241, .hi = BossPathOpenEnd, .op = W::Loop, .a = 151},
};

constexpr auto kPath = BossPath(kEntry, BossSwayAndDiamond, kAfterTheLoop);

// Three puffs, only once the boss is down to 60.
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
    .resetKeepsHitFlags = true,
    .hitBox = {.left = 50, .right = 270, .volleyRight = 310, .subPoints = 100, .mainPoints = 50, .volleyPoints = 50},
    .locks = LockTables(Sc6BossLockOnTargetsL, Sc6BossLockOnTargetsR),
    .drawsLockTable = {true, true},
    .sight = {.right = 340, .bottom = 340},
    .largeBlasts = Sc6BossLargeBlasts,
    .smallBlasts = Sc6BossSmallBlasts,
    .largeSpread = {.width = 380, .height = 320},
    .smallSpread = {.width = 380, .height = 320},
    .body = {.picture = &SpriteAssets::BOSS51, .right = 380, .bottom = 460},
    .smoke = kSmoke,
    .intro = &Sc6BossIntro,
    .introPicture = {.picture = &SpriteAssets::BOS511, .right = 480, .bottom = 480},
    .path = kPath,
    .nextScene = 8,
    .transitionSteps = 30,
    .parkSets = Sc6BossSets_Park,
};
