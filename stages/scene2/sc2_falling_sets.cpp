// The first boss's falling sets: V rows, arms, drop pairs and split drops.
// Offsets are from the boss's top-left corner; its centre line is at + 220.
#include "stages/scene2/sc2_boss.h"
#include "stages/scene2/sc2_boss_sets.h"

#include "game/sprite_assets.h"

namespace {

// The ship box of the 20-pixel VALL20 shots. It holds the same four values as the VALL20 and
// VAL20241 fan looks in the aimed sets.
constexpr ShipBox kSmallShotBox{10, 30, 20, 30};

// Ten ticks 60 apart, all inside the 800 period that both Vall20 C and D rows use.
constexpr int kVall20Ticks[] = {60, 120, 180, 240, 300, 360, 420, 480, 540, 600};
// Five ticks 25 apart, inside Sc2Val404A's period of 140.
constexpr int kVal404Ticks[] = {25, 50, 75, 100, 125};
// Ten ticks 30 apart, inside the 340 period shared by the G and H rows.
constexpr int kVall20GHTicks[] = {30, 60, 90, 120, 150, 180, 210, 240, 270, 300};

}  // namespace

// Two V rows from points symmetric about the centre line, drifting towards
// each other, so their volleys cross below the boss; the bomb spares them.
ShotRecord Sc2Vall20C[30];
// 10 volleys of 3 columns fill all 30 records. This left row drifts right by 10, 20 and 30 per
// column.
constinit const VRowSet Sc2Vall20CSet = VRowOver(Sc2Vall20C, {
    .volleys = 10, .columns = 3,
    .owner = BossOwner(Sc2BossState),
    .period = 800, .ticks = kVall20Ticks, .launchX = 90,
    .rowY = {90, 113, 120}, .drift = {10, 20, 30}, .fallSpeed = 120,
    .bombClear = false, .box = kSmallShotBox,
    .picture = &SpriteAssets::VALL20, .cellSize = 20, .look = VRowLook::Flat, .blit = DropBlit::Keyed});
// Gives Sc2Vall20C its Spawn, Move, Draw and Park calls, each working on Sc2Vall20CSet.
ZV_V_ROW_OPERATIONS(Sc2Vall20C)

ShotRecord Sc2Vall20D[30];
// This mirrors Sc2Vall20C, with launchX 330 instead of 90 and the drifts negated; 90 and 330 lie
// 120 either side of x 210.
constinit const VRowSet Sc2Vall20DSet = VRowOver(Sc2Vall20D, {
    .volleys = 10, .columns = 3,
    .owner = BossOwner(Sc2BossState),
    .period = 800, .ticks = kVall20Ticks, .launchX = 330,
    .rowY = {90, 113, 120}, .drift = {-10, -20, -30}, .fallSpeed = 120,
    .bombClear = false, .box = kSmallShotBox,
    .picture = &SpriteAssets::VALL20, .cellSize = 20, .look = VRowLook::Flat, .blit = DropBlit::Keyed});
ZV_V_ROW_OPERATIONS(Sc2Vall20D)

// Seven columns fanning out from one point, each its own cell of VAL404.
ShotRecord Sc2Val404A[35];
// 5 volleys of 7 columns fill the 35 records. rowY and drift are symmetric about the fourth
// column, which falls straight (drift 0) from the lowest start, y 200.
constinit const VRowSet Sc2Val404ASet = VRowOver(Sc2Val404A, {
    .volleys = 5, .columns = 7,
    .owner = BossOwner(Sc2BossState),
    .period = 140, .ticks = kVal404Ticks, .launchX = 200,
    .rowY = {154, 183, 194, 200, 194, 183, 154}, .drift = {-30, -20, -10, 0, 10, 20, 30}, .fallSpeed = 200,
    .bombClear = true, .box = {-10, 30, 0, 30},
    .picture = &SpriteAssets::VAL404, .cellSize = 40, .look = VRowLook::CellPerColumn, .blit = DropBlit::Add});
ZV_V_ROW_OPERATIONS(Sc2Val404A)

// Complete sets that no frame launches, moves or draws.
ShotRecord Sc2Vall20G[50];
// 10 volleys of 5 columns use all 50 records. G and H differ only in launchX, 150 against 270.
constinit const VRowSet Sc2Vall20GSet = VRowOver(Sc2Vall20G, {
    .volleys = 10, .columns = 5,
    .owner = BossOwner(Sc2BossState),
    .period = 340, .ticks = kVall20GHTicks, .launchX = 150,
    .rowY = {90, 113, 120, 113, 90}, .drift = {-20, -10, 0, 10, 20}, .fallSpeed = 130,
    .bombClear = true, .box = kSmallShotBox,
    .picture = &SpriteAssets::VALL20, .cellSize = 20, .look = VRowLook::Flat, .blit = DropBlit::Add});
ZV_V_ROW_OPERATIONS(Sc2Vall20G)

ShotRecord Sc2Vall20H[50];
constinit const VRowSet Sc2Vall20HSet = VRowOver(Sc2Vall20H, {
    .volleys = 10, .columns = 5,
    .owner = BossOwner(Sc2BossState),
    .period = 340, .ticks = kVall20GHTicks, .launchX = 270,
    .rowY = {90, 113, 120, 113, 90}, .drift = {-20, -10, 0, 10, 20}, .fallSpeed = 130,
    .bombClear = true, .box = kSmallShotBox,
    .picture = &SpriteAssets::VALL20, .cellSize = 20, .look = VRowLook::Flat, .blit = DropBlit::Add});
ZV_V_ROW_OPERATIONS(Sc2Vall20H)

// The arms cover the outer 150 pixels of each side of the boss.
ShotRecord Sc2Valarm11A[ArmDropRecords];
// This arm spans x 0 to 150. Sc2Valarm12A starts at 290 and, being 150 wide, ends at 440, the
// body's right edge in Sc2Boss.
constinit const ArmDropSet Sc2Valarm11ASet{
    .records = Sc2Valarm11A, .owner = BossOwner(Sc2BossState),
    .launchX = 0, .launchY = 100, .fallSpeed = 150, .sideways = 0,
    .bombClear = true, .box = {-120, 30, -140, 30},
    .picture = &SpriteAssets::VALARM11, .width = 150, .height = 180};
ZV_ARM_DROP_OPERATIONS(Sc2Valarm11A)

ShotRecord Sc2Valarm12A[ArmDropRecords];
constinit const ArmDropSet Sc2Valarm12ASet{
    .records = Sc2Valarm12A, .owner = BossOwner(Sc2BossState),
    .launchX = 290, .launchY = 100, .fallSpeed = 150, .sideways = 0,
    .bombClear = true, .box = {-120, 30, -140, 30},
    .picture = &SpriteAssets::VALARM12, .width = 150, .height = 180};
ZV_ARM_DROP_OPERATIONS(Sc2Valarm12A)

namespace {

// Ticks 150 and 160 never come in the 405 sets: their last two pairs stay
// parked.
constexpr int kVal405Ticks[DropPairPairs] = {10, 20, 30, 70, 80, 90, 130, 140, 150, 160};
// Two runs of five ticks 10 apart, with a gap from 50 to 80, all below the 140 period of the
// Vall20 E and F pairs.
constexpr int kVall20Pairs[DropPairPairs] = {10, 20, 30, 40, 50, 80, 90, 100, 110, 120};

}  // namespace

// Straight pairs: drift 0, with the same cell, 120, on both sides, falling at 280 from x 120 and
// 280.
ShotRecord Sc2Val405A[DropPairRecords];
constinit const DropPairSet<ShotRecord> Sc2Val405ASet{
    .records = Sc2Val405A, .fallField = &ShotRecord::vy, .owner = BossOwner(Sc2BossState),
    .period = 150, .ticks = kVal405Ticks, .leftX = 120, .rightX = 280, .launchY = 130, .fallSpeed = 280,
    .drift = 0, .bombClear = true, .box = {0, 20, 0, 20},
    .picture = &SpriteAssets::VAL405, .leftCell = 120, .rightCell = 120, .cellSize = 40};
ZV_DROP_PAIR_BOSS_OPERATIONS(Sc2Val405A)

// Pairs that open to both sides as they fall.
ShotRecord Sc2Val405B[DropPairRecords];
// This differs from Sc2Val405A in its drift of 120, a slower fall of 250, and its left and right
// cells of 80 and 160 where Sc2Val405A uses 120 for both.
constinit const DropPairSet<ShotRecord> Sc2Val405BSet{
    .records = Sc2Val405B, .fallField = &ShotRecord::vy, .owner = BossOwner(Sc2BossState),
    .period = 150, .ticks = kVal405Ticks, .leftX = 120, .rightX = 280, .launchY = 130, .fallSpeed = 250,
    .drift = 120, .bombClear = true, .box = {0, 20, 0, 20},
    .picture = &SpriteAssets::VAL405, .leftCell = 80, .rightCell = 160, .cellSize = 40};
ZV_DROP_PAIR_BOSS_OPERATIONS(Sc2Val405B)

ShotRecord Sc2Vall20E[DropPairRecords];
// E launches from x 110 and 310 at y 170; F launches wider, from 75 and 345, and higher, at y 150.
// Both pairs centre on x 210.
constinit const DropPairSet<ShotRecord> Sc2Vall20ESet{
    .records = Sc2Vall20E, .fallField = &ShotRecord::vy, .owner = BossOwner(Sc2BossState),
    .period = 140, .ticks = kVall20Pairs, .leftX = 110, .rightX = 310, .launchY = 170, .fallSpeed = 200,
    .drift = 0, .bombClear = true, .box = kSmallShotBox,
    .picture = &SpriteAssets::VALL20, .leftCell = 0, .rightCell = 0, .cellSize = 20};
ZV_DROP_PAIR_BOSS_OPERATIONS(Sc2Vall20E)

ShotRecord Sc2Vall20F[DropPairRecords];
constinit const DropPairSet<ShotRecord> Sc2Vall20FSet{
    .records = Sc2Vall20F, .fallField = &ShotRecord::vy, .owner = BossOwner(Sc2BossState),
    .period = 140, .ticks = kVall20Pairs, .leftX = 75, .rightX = 345, .launchY = 150, .fallSpeed = 200,
    .drift = 0, .bombClear = true, .box = kSmallShotBox,
    .picture = &SpriteAssets::VALL20, .leftCell = 0, .rightCell = 0, .cellSize = 20};
ZV_DROP_PAIR_BOSS_OPERATIONS(Sc2Vall20F)

// Split drops from one point under the boss; nothing launches them.
ShotRecord Sc2Val12A[2];
// The three split-drop sets share one muzzle and have 2, 3 and 4 records; each falls faster than
// the last: 190, 220, 260.
constinit const SplitDropSet Sc2Val12ASet = SplitDropOver(Sc2Val12A, {
    .owner = BossOwner(Sc2BossState),
    .muzzleX = 212, .muzzleY = 200, .fallSpeed = 190, .rateA = 30, .rateB = 0,
    .picture = &SpriteAssets::VAL12, .animated = false});
ZV_SPLIT_DROP_OPERATIONS(Sc2Val12A)

ShotRecord Sc2Val12B[3];
constinit const SplitDropSet Sc2Val12BSet = SplitDropOver(Sc2Val12B, {
    .owner = BossOwner(Sc2BossState),
    .muzzleX = 212, .muzzleY = 200, .fallSpeed = 220, .rateA = 23, .rateB = 0,
    .picture = &SpriteAssets::VAL12, .animated = false});
ZV_SPLIT_DROP_OPERATIONS(Sc2Val12B)

ShotRecord Sc2Val12C[4];
// Only this set gives rateB a value other than 0, namely 20.
constinit const SplitDropSet Sc2Val12CSet = SplitDropOver(Sc2Val12C, {
    .owner = BossOwner(Sc2BossState),
    .muzzleX = 212, .muzzleY = 200, .fallSpeed = 260, .rateA = 7, .rateB = 20,
    .picture = &SpriteAssets::VAL12, .animated = false});
ZV_SPLIT_DROP_OPERATIONS(Sc2Val12C)
