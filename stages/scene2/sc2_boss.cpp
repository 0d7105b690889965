/*
 * Defines the first boss: its mutable state, intro, blast and lock-on arrays, and one constant
 * BossDef that ties them to its hit box, pictures, smoke, path and set-parking call. The path
 * joins the entry windows, the shared sway-and-diamond block and an open-ended loop window.
 */
#include "stages/scene2/sc2_boss.h"

#include "game/screen_layout.h"
#include "game/sprite_assets.h"
#include "stages/common/boss_paths.h"
#include "stages/scene2/sc2_boss_sets.h"

// This is the storage the Sc2Boss row below points to; its state, intro, blast and lock-on fields
// refer to these arrays.
BossState Sc2BossState;
BossIntro Sc2BossIntro;
BossBlast Sc2BossLargeBlasts[BossLargeBlastCount];
BossBlast Sc2BossSmallBlasts[BossSmallBlastCount];
LockOnTarget Sc2BossLockOnTargetsL[Sc2BossLockPoints];
LockOnTarget Sc2BossLockOnTargetsR[Sc2BossLockPoints];

namespace {

using W = BossPathWindow;

// The intro picture rises through the screen, the boss waits above it,
// enters, then loops a hold, a sway and four diagonal strokes.
constexpr BossPathWindow kEntry[] = {
    {0, false, 20, false, W::IntroPlace, static_cast<float>(FieldX(160)), static_cast<float>(BottomY(600)), 400},
    {21, true, 59, false, W::IntroRise, static_cast<float>(FieldX(160)), 0, 0},
    {60, true, 90, false, W::Place, static_cast<float>(FieldX(180)), -360, 0},
    {91, false, 135, false, W::Move, 0, 80, 0},
    {135, false, 162, false, W::Place, static_cast<float>(FieldX(180)), 0, 0},
};

// Starts at 241 and has BossPathOpenEnd as its upper bound, so the path stays in its loop.
constexpr BossPathWindow kAfterTheLoop[] = {
    {241, false, BossPathOpenEnd, false, W::Loop, 138, 0, 0},
};

// BossPath joins the three parts in order: the entry, the shared BossSwayAndDiamond windows, then
// the loop.
constexpr auto kPath = BossPath(kEntry, BossSwayAndDiamond, kAfterTheLoop);

// The two puffs at dy 50 share maxHp 90, and the two at dy 100 share maxHp 70.
const BossSmokePuff kSmoke[] = {
    {.maxHp = 90, .dx = 140, .dy = 50, .slide = 28, .picture = &SpriteAssets::ZBAK3B},
    {.maxHp = 90, .dx = 220, .dy = 50, .slide = 28, .picture = &SpriteAssets::ZBAK3B},
    {.maxHp = 70, .dx = 60, .dy = 100, .slide = 28, .picture = &SpriteAssets::ZBAK3B},
    {.maxHp = 70, .dx = 300, .dy = 100, .slide = 28, .picture = &SpriteAssets::ZBAK3B},
};

}  // namespace

// The body is 440 by 360, matching both blast spreads. nextScene is 3, the next row of
// Stage_OfScene's table. parkSets hands the template this boss's stage-content reset.
constinit const BossDef Sc2Boss{
    .scene = 2,
    .name = "Sc2Boss",
    .state = &Sc2BossState,
    .startHp = 1020,
    .resetKeepsHitFlags = false,
    .hitBox = {.left = 80, .right = 300, .volleyRight = 340, .subPoints = 100, .mainPoints = 50, .volleyPoints = 50},
    .locks = LockTables(Sc2BossLockOnTargetsL, Sc2BossLockOnTargetsR),
    .drawsLockTable = {true, true},
    .sight = {.right = 400, .bottom = 320},
    .largeBlasts = Sc2BossLargeBlasts,
    .smallBlasts = Sc2BossSmallBlasts,
    .largeSpread = {.width = 440, .height = 360},
    .smallSpread = {.width = 440, .height = 360},
    .body = {.picture = &SpriteAssets::BOSS11, .right = 440, .bottom = 360},
    .smoke = kSmoke,
    .intro = &Sc2BossIntro,
    .introPicture = {.picture = &SpriteAssets::BOS111, .right = 480, .bottom = 480},
    .path = kPath,
    .nextScene = 3,
    .transitionSteps = 30,
    .parkSets = Sc2BossSets_Park,
};
