#include "stages/scene3/sc3_boss.h"

#include "game/screen_layout.h"
#include "game/sprite_assets.h"
#include "stages/common/boss_paths.h"
#include "stages/scene3/sc3_boss_sets.h"

BossState Sc3BossState;
BossIntro Sc3BossRiser;
BossBlast Sc3BossBlasts[BossLargeBlastCount];
BossBlast Sc3BossSmallBlasts[BossSmallBlastCount];
LockOnTarget Sc3BossLockOnTargetsL[Sc3BossLockPoints];
LockOnTarget Sc3BossLockOnTargetsR[Sc3BossLockPoints];

namespace {

using W = BossPathWindow;
constexpr float kHomeX = static_cast<float>(FieldX(150));

// The riser sweeps up from the bottom, the boss waits above the field,
// comes down, and then loops a hold, three swings of 80, four of 100, a
// return home and four longer swings of 100. The gaps between windows
// leave everything where it is.
const BossPathWindow kPath[] = {
    {.lo = 0, .hi = 13, .op = W::IntroPlace, .a = kHomeX, .b = static_cast<float>(BottomY(600)), .c = 500},
    {.lo = 14, .loOpen = true, .hi = 59, .op = W::IntroRise, .a = kHomeX},
    {.lo = 60, .loOpen = true, .hi = 90, .op = W::Place, .a = kHomeX, .b = -400},
    {.lo = 91, .hi = 135, .op = W::Move, .b = 93},
    {.lo = 135, .hi = 162, .op = W::Place, .a = kHomeX, .b = 0},
    {.lo = 162, .hi = 171, .op = W::Move, .a = 80},
    {.lo = 172, .hi = 190, .op = W::Move, .a = -80},
    {.lo = 191, .hi = 200, .op = W::Move, .a = 80},
    {.lo = 201, .hi = 210, .op = W::Move, .a = 100},
    {.lo = 211, .hi = 220, .op = W::Move, .a = -100},
    {.lo = 221, .hi = 230, .op = W::Move, .a = -100},
    {.lo = 231, .hi = 240, .op = W::Move, .a = 100},
    {.lo = 241, .hi = 250, .op = W::Place, .a = kHomeX, .b = 0},
    {.lo = 251, .hi = 270, .op = W::Move, .a = 100},
    {.lo = 271, .hi = 290, .op = W::Move, .a = -100},
    {.lo = 291, .hi = 310, .op = W::Move, .a = -100},
    {.lo = 311, .hi = 330, .op = W::Move, .a = 100},
    {.lo = 331, .hi = BossPathOpenEnd, .op = W::Loop, .a = 145},
};

// Two puffs low on the body once it is down to 90, two more higher up and
// further out at 70.
const BossSmokePuff kSmoke[] = {
    {.maxHp = 90, .dx = 150, .dy = 70, .slide = 28, .picture = &SpriteAssets::ZBAK3B},
    {.maxHp = 90, .dx = 270, .dy = 70, .slide = 28, .picture = &SpriteAssets::ZBAK3B},
    {.maxHp = 70, .dx = 90, .dy = 0, .slide = 28, .picture = &SpriteAssets::ZBAK3B},
    {.maxHp = 70, .dx = 330, .dy = 0, .slide = 28, .picture = &SpriteAssets::ZBAK3B},
};

}  // namespace

constinit const BossDef Sc3Boss{
    .scene = 3,
    .name = "Sc3Boss",
    .state = &Sc3BossState,
    .startHp = 1000,
    .resetKeepsHitFlags = true,
    .hitBox = {.left = 50, .right = 390, .volleyRight = 430, .subPoints = 250, .mainPoints = 60, .volleyPoints = 60,
               .bombDamage = 35},
    .locks = LockTables(Sc3BossLockOnTargetsL, Sc3BossLockOnTargetsR),
    // Locks on the left table show no mark.
    .drawsLockTable = {false, true},
    .sight = {.right = 460, .bottom = 340},
    .largeBlasts = Sc3BossBlasts,
    .smallBlasts = Sc3BossSmallBlasts,
    .largeSpread = {.width = 500, .height = 350},
    .smallSpread = {.width = 500, .height = 350},
    .body = {.picture = &SpriteAssets::BOSS71, .right = 500, .bottom = 400},
    .smoke = kSmoke,
    .intro = &Sc3BossRiser,
    .introPicture = {.picture = &SpriteAssets::BOSS71, .right = 500, .bottom = 400},
    .path = kPath,
    .nextScene = 5,
    .transitionSteps = 60,
    .parkSets = Sc3BossSets_Park,
};
