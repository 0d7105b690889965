#include "stages/scene9/sc9_boss.h"

#include "game/screen_layout.h"
#include "game/sprite_assets.h"
#include "stages/common/boss_paths.h"
#include "stages/scene9/sc9_boss_sets.h"

BossState Sc9BossState;
BossBlast Sc9BossLargeBlasts[BossLargeBlastCount];
BossBlast Sc9BossSmallBlasts[BossSmallBlastCount];
LockOnTarget Sc9BossLockOnTargetsL[Sc9BossLockPoints];
LockOnTarget Sc9BossLockOnTargetsR[Sc9BossLockPoints];
// No picture file is ever loaded into it, so it stays 0 and the boss is drawn
// from the screen-sized work object: a draw of its own pixels, never a read
// outside that object.
int Sc9BossPicture = 0;

namespace {

using W = BossPathWindow;
constexpr float kHomeX = static_cast<float>(FieldX(160));

// The boss waits above the field, descends, is set at the top of the field
// and holds there; then it sways right, left and right, and the path returns
// into the hold. Between the windows it stands still.
const BossPathWindow kPath[] = {
    {.lo = 0, .loOpen = true, .hi = 30, .op = W::Place, .a = kHomeX, .b = -400},
    {.lo = 31, .hi = 74, .op = W::Move, .b = 86},
    {.lo = 75, .hi = 100, .op = W::Place, .a = kHomeX, .b = 0},
    {.lo = 101, .hi = 130, .op = W::Move, .a = 40},
    {.lo = 131, .hi = 190, .op = W::Move, .a = -40},
    {.lo = 191, .hi = 220, .op = W::Move, .a = 40},
    {.lo = 221, .hi = BossPathOpenEnd, .op = W::Loop, .a = 80},
};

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
    .resetKeepsHitFlags = true,
    .hitBox = {.left = 50, .right = 370, .volleyRight = 410, .subPoints = 100, .mainPoints = 50, .volleyPoints = 50},
    .locks = LockTables(Sc9BossLockOnTargetsL, Sc9BossLockOnTargetsR),
    .drawsLockTable = {false, true},
    .sight = {.right = 440, .bottom = 340},
    .largeBlasts = Sc9BossLargeBlasts,
    .smallBlasts = Sc9BossSmallBlasts,
    .largeSpread = {.width = 480, .height = 320},
    .smallSpread = {.width = 480, .height = 320},
    .body = {.picture = &Sc9BossPicture, .right = 480, .bottom = 400},
    .smoke = kSmoke,
    .path = kPath,
    .nextScene = 10,
    .transitionSteps = 60,
    .parkSets = Sc9BossSets_Park,
};
