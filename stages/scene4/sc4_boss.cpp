#include "stages/scene4/sc4_boss.h"

#include "game/screen_layout.h"
#include "game/sprite_assets.h"
#include "stages/common/boss_paths.h"
#include "stages/scene4/sc4_boss_sets.h"

BossState Sc4BossState;
BossBlast Sc4BossLargeBlasts[BossLargeBlastCount];
BossBlast Sc4BossSmallBlasts[BossSmallBlastCount];
LockOnTarget Sc4BossLockOnTargetsL[Sc4BossLockPoints];
LockOnTarget Sc4BossLockOnTargetsR[Sc4BossLockPoints];

namespace {

using W = BossPathWindow;
constexpr float kHomeX = static_cast<float>(FieldX(180));
// No picture is ever loaded for this boss: it draws from sprite object 0,
// the screen-sized work picture, as the background stills do.
constexpr int kNeverLoaded = 0;

// The boss waits above the field, comes down, swings through a diamond,
// holds, sways right, left and right again, and then starts over from
// above. The gaps between windows leave it where it is.
const BossPathWindow kPath[] = {
    {.lo = 0, .loOpen = true, .hi = 30, .op = W::Place, .a = kHomeX, .b = -380},
    {.lo = 31, .hi = 75, .op = W::Move, .b = 78},
    {.lo = 75, .hi = 100, .op = W::Place, .a = kHomeX, .b = 0},
    {.lo = 101, .hi = 110, .op = W::Move, .a = 100, .b = 50},
    {.lo = 111, .hi = 120, .op = W::Move, .a = -100, .b = -50},
    {.lo = 121, .hi = 130, .op = W::Move, .a = -100, .b = 50},
    {.lo = 131, .hi = 140, .op = W::Move, .a = 100, .b = -50},
    {.lo = 141, .hi = 160, .op = W::Place, .a = kHomeX, .b = 0},
    {.lo = 161, .hi = 190, .op = W::Move, .a = 40},
    {.lo = 191, .hi = 250, .op = W::Move, .a = -40},
    {.lo = 251, .hi = 280, .op = W::Move, .a = 40},
    {.lo = 281, .hi = BossPathOpenEnd, .op = W::Loop, .a = 0},
};

const BossSmokePuff kSmoke[] = {
    {.maxHp = 90, .dx = 140, .dy = 70, .slide = 28, .picture = &SpriteAssets::ZBAK4B},
    {.maxHp = 90, .dx = 220, .dy = 70, .slide = 28, .picture = &SpriteAssets::ZBAK4B},
    {.maxHp = 70, .dx = 60, .dy = 20, .slide = 28, .picture = &SpriteAssets::ZBAK4B},
    {.maxHp = 70, .dx = 300, .dy = 20, .slide = 28, .picture = &SpriteAssets::ZBAK4B},
};

}  // namespace

constinit const BossDef Sc4Boss{
    .scene = 4,
    .name = "Sc4Boss",
    .state = &Sc4BossState,
    .startHp = 600,
    .resetKeepsHitFlags = true,
    .hitBox = {.left = 80, .right = 300, .volleyRight = 340, .subPoints = 100, .mainPoints = 50, .volleyPoints = 50},
    .locks = LockTables(Sc4BossLockOnTargetsL, Sc4BossLockOnTargetsR),
    .drawsLockTable = {true, true},
    .sight = {.right = 400, .bottom = 340},
    .largeBlasts = Sc4BossLargeBlasts,
    .smallBlasts = Sc4BossSmallBlasts,
    .largeSpread = {.width = 440, .height = 280},
    .smallSpread = {.width = 440, .height = 280},
    .body = {.picture = &kNeverLoaded, .right = 440, .bottom = 380},
    .smoke = kSmoke,
    .path = kPath,
    .nextScene = 5,
    .transitionSteps = 30,
    // Its own sets and the second boss's drop pairs and V rows that this
    // stage launches too.
    .parkSets = Sc4BossSets_Park,
};
