#include "stages/scene8/sc8_boss.h"

#include "game/screen_layout.h"
#include "game/sprite_assets.h"
#include "stages/common/boss_paths.h"
#include "stages/scene8/sc8_boss_sets.h"

BossState Sc8BossState;
BossBlast Sc8BossLargeBlasts[BossLargeBlastCount];
BossBlast Sc8BossSmallBlasts[BossSmallBlastCount];
LockOnTarget Sc8BossLockOnTargetsL[Sc8BossLockPoints];
LockOnTarget Sc8BossLockOnTargetsR[Sc8BossLockPoints];

namespace {

using W = BossPathWindow;
constexpr float kHomeX = static_cast<float>(FieldX(170));

// The boss waits above the field, sinks, is set at the top of the field and
// holds there; then it loops: right, left, right, a diamond of four diagonal
// legs, and back to the hold. Between the windows it stands still.
constexpr BossPathWindow kEntry[] = {
    {.lo = 0, .loOpen = true, .hi = 31, .op = W::Place, .a = kHomeX, .b = -380},
    {.lo = 31, .hi = 75, .op = W::Move, .b = 77},
    {.lo = 75, .loOpen = true, .hi = 161, .op = W::Place, .a = kHomeX, .b = 0},
};

constexpr BossPathWindow kAfterTheLoop[] = {
    {.lo = 241, .hi = BossPathOpenEnd, .op = W::Loop, .a = 160},
};

constexpr auto kPath = BossPath(kEntry, BossSwayAndDiamond, kAfterTheLoop);

const BossSmokePuff kSmoke[] = {
    {.maxHp = 90, .dx = 150, .dy = 60, .slide = 28, .picture = &SpriteAssets::ZBAK3B},
    {.maxHp = 90, .dx = 230, .dy = 60, .slide = 28, .picture = &SpriteAssets::ZBAK3B},
    {.maxHp = 70, .dx = 70, .dy = 10, .slide = 28, .picture = &SpriteAssets::ZBAK4B},
    {.maxHp = 70, .dx = 310, .dy = 10, .slide = 28, .picture = &SpriteAssets::ZBAK4B},
};

}  // namespace

constinit const BossDef Sc8Boss{
    .scene = 8,
    .name = "Sc8Boss",
    .state = &Sc8BossState,
    .startHp = 1500,
    .resetKeepsHitFlags = true,
    .hitBox = {.left = 80, .right = 320, .volleyRight = 360, .subPoints = 100, .mainPoints = 50, .volleyPoints = 50},
    .locks = LockTables(Sc8BossLockOnTargetsL, Sc8BossLockOnTargetsR),
    .drawsLockTable = {true, true},
    .sight = {.right = 420, .bottom = 340},
    .largeBlasts = Sc8BossLargeBlasts,
    .smallBlasts = Sc8BossSmallBlasts,
    .largeSpread = {.width = 460, .height = 320},
    .smallSpread = {.width = 460, .height = 320},
    .body = {.picture = &SpriteAssets::BOSS31, .right = 460, .bottom = 380},
    .smoke = kSmoke,
    .path = kPath,
    .nextScene = 10,
    .transitionSteps = 30,
    .parkSets = Sc8BossSets_Park,
};
