// The fifth boss's falling sets that the second stage's frame also moves
// and draws: drop pairs, V rows and split drops. Offsets are from the
// boss's top-left corner.
#include "game/sprite_assets.h"
#include "stages/common/boss_falling_rows.h"
#include "stages/scene8/sc8_boss.h"
#include "stages/scene8/sc8_boss_sets.h"

namespace {

// Owner for every set in this file. No emitter counter is passed, unlike the chains and spirals,
// which each give BossOwner one of their own.
constexpr BulletOwner kBoss = BossOwner(Sc8BossState);
// One look shared by all seven split drops below; animated false keeps them from cycling through
// VAL12's cells.
constexpr BossSplitDropLook kStillVal12{.picture = &SpriteAssets::VAL12, .animated = false};

// Hit box given to all five V rows. It holds the same four values as the chains' ship box in
// sc8_chains.cpp.
constexpr ShipBox kSmallShotBox{10, 30, 20, 30};

// Ten launch ticks, one per volley of the three ten-volley strip rows. The last tick, 300, stays
// below the periods of 350 and 360 that use it.
constexpr int kEvery30[] = {30, 60, 90, 120, 150, 180, 210, 240, 270, 300};
// The same ten-tick pattern at 80 apart for the two VALL20 rows. The last tick, 800, stays below
// their period of 900.
constexpr int kEvery80[] = {80, 160, 240, 320, 400, 480, 560, 640, 720, 800};

}  // namespace

// Pairs on both sides of the point 210 right of the boss's corner.
ShotRecord Sc8Val405A[DropPairRecords];
// With A's 97 either side of 210, the two drops sit at offsets 113 and 307.
constinit const DropPairSet<ShotRecord> Sc8Val405ASet = BossTwinDrops(Sc8Val405A, kBoss, 210 - 97, 210 + 97, 200);
ZV_DROP_PAIR_BOSS_OPERATIONS(Sc8Val405A)

ShotRecord Sc8Val405B[DropPairRecords];
// Set B spreads 147 either side, to 63 and 357, so its pair lies outside A's.
constinit const DropPairSet<ShotRecord> Sc8Val405BSet = BossTwinDrops(Sc8Val405B, kBoss, 210 - 147, 210 + 147, 180);
ZV_DROP_PAIR_BOSS_OPERATIONS(Sc8Val405B)

// Five-column V rows whose outer columns spread while they fall.
ShotRecord Sc8Val20241E[50];
// Volleys times columns must fit the record array: 10 × 5 = 50. The centre column's rowY is 7 past
// its neighbours and 30 past the outer ones, and drift runs -20 to +20, so the row stays symmetric
// about launchX 220.
constinit const VRowSet Sc8Val20241ESet = VRowOver(Sc8Val20241E, {
    .volleys = 10, .columns = 5, .owner = kBoss,
    .period = 360, .ticks = kEvery30, .launchX = 220,
    .rowY = {110, 133, 140, 133, 110}, .drift = {-20, -10, 0, 10, 20}, .fallSpeed = 230,
    .bombClear = true, .box = kSmallShotBox, .picture = &SpriteAssets::VAL20241, .cellSize = 20,
    .look = VRowLook::Strip, .blit = DropBlit::Add, .stripCells = 24});
ZV_V_ROW_OPERATIONS(Sc8Val20241E)

ShotRecord Sc8Val20241F[50];
// F and G are one row placed either side of E: launchX 170 and 270 sit 50 left and right of 220.
// They fall at 90 against E's 230 and use a period of 350.
constinit const VRowSet Sc8Val20241FSet = VRowOver(Sc8Val20241F, {
    .volleys = 10, .columns = 5, .owner = kBoss,
    .period = 350, .ticks = kEvery30, .launchX = 170,
    .rowY = {90, 113, 120, 113, 90}, .drift = {-20, -10, 0, 10, 20}, .fallSpeed = 90,
    .bombClear = true, .box = kSmallShotBox, .picture = &SpriteAssets::VAL20241, .cellSize = 20,
    .look = VRowLook::Strip, .blit = DropBlit::Add, .stripCells = 24});
ZV_V_ROW_OPERATIONS(Sc8Val20241F)

ShotRecord Sc8Val20241G[50];
// Only launchX differs from F, so a change to either should be made to both.
constinit const VRowSet Sc8Val20241GSet = VRowOver(Sc8Val20241G, {
    .volleys = 10, .columns = 5, .owner = kBoss,
    .period = 350, .ticks = kEvery30, .launchX = 270,
    .rowY = {90, 113, 120, 113, 90}, .drift = {-20, -10, 0, 10, 20}, .fallSpeed = 90,
    .bombClear = true, .box = kSmallShotBox, .picture = &SpriteAssets::VAL20241, .cellSize = 20,
    .look = VRowLook::Strip, .blit = DropBlit::Add, .stripCells = 24});
ZV_V_ROW_OPERATIONS(Sc8Val20241G)

ShotRecord Sc8Vall20A[50];
// Flat look with no strip cells. Each rowY value is 80 past F and G's in the same column (170
// against 90, 200 against 120), and launchX 140 is 80 left of 220.
constinit const VRowSet Sc8Vall20ASet = VRowOver(Sc8Vall20A, {
    .volleys = 10, .columns = 5, .owner = kBoss,
    .period = 900, .ticks = kEvery80, .launchX = 140,
    .rowY = {170, 193, 200, 193, 170}, .drift = {-20, -10, 0, 10, 20}, .fallSpeed = 120,
    .bombClear = true, .box = kSmallShotBox, .picture = &SpriteAssets::VALL20, .cellSize = 20,
    .look = VRowLook::Flat, .blit = DropBlit::Add});
ZV_V_ROW_OPERATIONS(Sc8Vall20A)

ShotRecord Sc8Vall20B[50];
// Mirror of A about x 220; only launchX differs, at 80 right of 220.
constinit const VRowSet Sc8Vall20BSet = VRowOver(Sc8Vall20B, {
    .volleys = 10, .columns = 5, .owner = kBoss,
    .period = 900, .ticks = kEvery80, .launchX = 300,
    .rowY = {170, 193, 200, 193, 170}, .drift = {-20, -10, 0, 10, 20}, .fallSpeed = 120,
    .bombClear = true, .box = kSmallShotBox, .picture = &SpriteAssets::VALL20, .cellSize = 20,
    .look = VRowLook::Flat, .blit = DropBlit::Add});
ZV_V_ROW_OPERATIONS(Sc8Vall20B)

// Split drops with the still VAL12 picture; nothing launches them in play.
//                 set        n  owner  look         x    y
ZV_BOSS_SPLIT_DROP(Sc8Val12A, 2, kBoss, kStillVal12, 222, 200)
ZV_BOSS_SPLIT_DROP(Sc8Val12B, 3, kBoss, kStillVal12, 222, 200)
ZV_BOSS_SPLIT_DROP(Sc8Val12C, 3, kBoss, kStillVal12, 172, 150)
ZV_BOSS_SPLIT_DROP(Sc8Val12D, 3, kBoss, kStillVal12, 272, 150)
ZV_BOSS_SPLIT_DROP(Sc8Val12E, 3, kBoss, kStillVal12, 142, 110)
ZV_BOSS_SPLIT_DROP(Sc8Val12F, 3, kBoss, kStillVal12, 302, 110)
ZV_BOSS_SPLIT_DROP(Sc8Val12G, 4, kBoss, kStillVal12, 222, 200)
