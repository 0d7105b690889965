#include "stages/scene5/sc5_boss.h"

#include "game/screen_layout.h"
#include "game/sprite_assets.h"
#include "stages/common/boss_paths.h"
#include "stages/scene5/sc5_sets.h"

BossState Sc5BossState;
BossBlast Sc5BossLargeBlasts[BossLargeBlastCount];
BossBlast Sc5BossSmallBlasts[BossSmallBlastCount];
LockOnTarget Sc5BossLockOnTargetsL[Sc5BossLockPoints];
LockOnTarget Sc5BossLockOnTargetsR[Sc5BossLockPoints];

namespace {

using W = BossPathWindow;
constexpr float kLeft = static_cast<float>(FieldX(180));

// The boss waits above the field, descends, then loops from the hold at the
// field's left edge: a dip, a sway, two diagonal loops, a sweep and two
// wider diagonal loops. The picture is as wide as the field, so every
// sideways move pushes part of it out of the clip.
constexpr BossPathWindow kEntry[] = {
    {0, true, 30, false, W::Place, kLeft, -480, 0},
    {31, false, 75, false, W::Move, 0, 104, 0},
    {75, false, 90, false, W::Place, kLeft, 0, 0},
    {91, false, 115, false, W::Move, 0, 60, 0},
    {116, false, 140, false, W::Move, 0, -60, 0},
    {141, false, 162, false, W::Place, kLeft, 0, 0},
};

constexpr BossPathWindow kAfterTheLoop[] = {
    {240, false, 250, false, W::Place, kLeft, 0, 0},
    {250, false, 260, false, W::Move, 150, 0, 0},
    {261, false, 280, false, W::Move, -150, 0, 0},
    {281, false, 290, false, W::Move, 150, 0, 0},
    {291, false, 300, false, W::Move, 200, 100, 0},
    {301, false, 310, false, W::Move, -200, -100, 0},
    {311, false, 320, false, W::Move, -200, 100, 0},
    {321, false, 330, false, W::Move, 200, -100, 0},
    {331, false, BossPathOpenEnd, false, W::Loop, 80, 0, 0},
};

constexpr auto kPath = BossPath(kEntry, BossSwayAndDiamond, kAfterTheLoop);

const BossSmokePuff kSmoke[] = {
    {.maxHp = 90, .dx = 140, .dy = 70, .slide = 28, .picture = &SpriteAssets::ZBAK3B},
    {.maxHp = 90, .dx = 220, .dy = 70, .slide = 28, .picture = &SpriteAssets::ZBAK3B},
    {.maxHp = 70, .dx = 60, .dy = 150, .slide = 19, .picture = &SpriteAssets::ZBAK3B},
    {.maxHp = 70, .dx = 300, .dy = 150, .slide = 19, .picture = &SpriteAssets::ZBAK3B},
};

}  // namespace

constinit const BossDef Sc5Boss{
    .scene = 5,
    .name = "Sc5Boss",
    .state = &Sc5BossState,
    .startHp = 800,
    .resetKeepsHitFlags = true,
    .hitBox = {.left = 80, .right = 300, .volleyRight = 340, .subPoints = 100, .mainPoints = 50, .volleyPoints = 50},
    .locks = LockTables(Sc5BossLockOnTargetsL, Sc5BossLockOnTargetsR),
    .drawsLockTable = {true, true},
    .sight = {.right = 340, .bottom = 340},
    .largeBlasts = Sc5BossLargeBlasts,
    .smallBlasts = Sc5BossSmallBlasts,
    .largeSpread = {.width = 440, .height = 320},
    .smallSpread = {.width = 440, .height = 310},
    .body = {.picture = &SpriteAssets::BOSS41, .right = 440, .bottom = 380},
    .smoke = kSmoke,
    .path = kPath,
    .nextScene = 6,
    .transitionSteps = 30,
    .parkSets = Sc5Sets_Park,
};
