/*
 * Holds the storage of the first stage's boss and its definition row. The path is a table of timed
 * windows: the intro picture is placed and rises, then the boss is placed, moves, and from clock
 * 241 the final Loop window holds. The smoke puffs and the pictures join the path in the
 * positional BossDef, and the four Sc2Boss_ functions pass that row to the shared Boss_ routines.
 */
#include "stages/stage1/sc2_boss.h"

#include <iterator>

#include "game/screen_layout.h"
#include "game/sprite_assets.h"

BossState Sc2BossState;
BossIntro Sc2BossIntro;
BossBlast Sc2BossLargeBlasts[BossLargeBlastCount];
BossBlast Sc2BossSmallBlasts[BossSmallBlastCount];
// These lock tables use the shared BossLockPoints, not a count of this boss's own.
LockOnTarget Sc2BossLockOnTargetsL[BossLockPoints];
LockOnTarget Sc2BossLockOnTargetsR[BossLockPoints];

namespace {

using W = BossPathWindow;
// Marks a window with no end, so the last Loop window stays open for the rest of the fight.
constexpr float kOpenEnd = 1e30f;

// The intro picture rises through the screen, the boss waits above it,
// enters, then loops a hold, a sway and four diagonal strokes.
const BossPathWindow kPath[] = {
    {0, false, 20, false, W::IntroPlace, static_cast<float>(FieldX(160)), static_cast<float>(BottomY(600)), 400},
    {21, true, 59, false, W::IntroRise, static_cast<float>(FieldX(160)), 0, 0},
    {60, true, 90, false, W::Place, static_cast<float>(FieldX(180)), -360, 0},
    {91, false, 135, false, W::Move, 0, 80, 0},
    {135, false, 162, false, W::Place, static_cast<float>(FieldX(180)), 0, 0},
    {162, false, 171, false, W::Move, 80, 0, 0},
    {172, false, 190, false, W::Move, -80, 0, 0},
    {191, false, 200, false, W::Move, 80, 0, 0},
    {201, false, 210, false, W::Move, 100, 50, 0},
    {211, false, 220, false, W::Move, -100, -50, 0},
    {221, false, 230, false, W::Move, -100, 50, 0},
    {231, false, 240, false, W::Move, 100, -50, 0},
    {241, false, kOpenEnd, false, W::Loop, 138, 0, 0},
};

// The puffs come in mirrored pairs about x 180: 140 with 220, and 60 with 300.
const BossSmokePuff kSmoke[] = {
    {90, 140, 50},
    {90, 220, 50},
    {70, 60, 100},
    {70, 300, 100},
};

}  // namespace

// The fields are positional, so their order must follow the order in which BossDef declares them.
const BossDef Sc2Boss{
    &Sc2BossState,
    &Sc2BossIntro,
    Sc2BossLargeBlasts,
    Sc2BossSmallBlasts,
    {Sc2BossLockOnTargetsL, Sc2BossLockOnTargetsR},
    {true, true},
    {&SpriteAssets::BOSS11, 440, 360},
    {&SpriteAssets::BOS111, 480, 480},
    &SpriteAssets::ZBAK3B,
    kSmoke,
    static_cast<int>(std::size(kSmoke)),
    kPath,
    static_cast<int>(std::size(kPath)),
    1020,
    12,
    440,
    360,
    3,
    30,
    false,
};

void Sc2Boss_SetHit() { Boss_SetHit(Sc2Boss); }
void Sc2Boss_Move() { Boss_Move(Sc2Boss); }
void Sc2Boss_Draw() { Boss_Draw(Sc2Boss); }
void Sc2Boss_Defeat() { Boss_Defeat(Sc2Boss); }
