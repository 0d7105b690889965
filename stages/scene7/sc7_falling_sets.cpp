// The scene-7 boss's twin drops, V rows, ring and split drops as rows.
// Offsets are from the boss's top-left corner; its picture is 460 wide, so
// a 20-pixel shot at + 220 sits on its centre line.
#include "stages/scene7/sc7_falling_sets.h"

#include <numbers>

#include "game/sprite_assets.h"
#include "stages/common/boss_falling_rows.h"
#include "stages/common/boss_rings.h"
#include "stages/scene7/sc7_boss.h"

namespace {

constexpr BulletOwner kBoss = BossOwner(Sc7BossState);
constexpr BossSplitDropLook kAnimatedVal1{.picture = &SpriteAssets::VAL1, .animated = true};
constexpr ShipBox kSmallShotBox{10, 30, 20, 30};
constexpr ShipBox kDropBox{0, 20, 0, 20};

constexpr int kEvery30[] = {30, 60, 90, 120, 150, 180, 210, 240, 270, 300};
constexpr int kEvery80[] = {80, 160, 240, 320, 400, 480, 560, 640, 720, 800};

}  // namespace

// Pairs of large drops either side of the centre line, falling straight.
ShotRecord Sc7Val405A[DropPairRecords];
constinit const DropPairSet<ShotRecord> Sc7Val405ASet = BossTwinDrops(Sc7Val405A, kBoss, 110, 310, 200);
ZV_DROP_PAIR_BOSS_OPERATIONS(Sc7Val405A)

ShotRecord Sc7Val405B[DropPairRecords];
constinit const DropPairSet<ShotRecord> Sc7Val405BSet = BossTwinDrops(Sc7Val405B, kBoss, 70, 350, 180);
ZV_DROP_PAIR_BOSS_OPERATIONS(Sc7Val405B)

// Volleys of five in a V, the middle shot lowest, opening as they fall. The
// glowing VAL20241 rows step through their strip; the VAL401 rows draw
// column k with cell k.
#define ZV_SC7_V_ROW(set, cycle, volleyTicks, x, top, fall, shipBox, strip, cell, shape, cells)          \
  ShotRecord set[Sc7VRowRecords];                                                                     \
  constinit const VRowSet set##Set = VRowOver(                                                        \
      set, {.volleys = 10, .columns = 5, .owner = kBoss, .period = cycle, .ticks = volleyTicks,         \
            .launchX = x, .rowY = {top, top + 23, top + 30, top + 23, top},                          \
            .drift = {-20, -10, 0, 10, 20}, .fallSpeed = fall, .bombClear = true, .box = shipBox,     \
            .picture = &SpriteAssets::strip, .cellSize = cell, .look = VRowLook::shape,              \
            .blit = DropBlit::Add, .stripCells = cells});                                            \
  ZV_V_ROW_OPERATIONS(set)

//           set           cycle ticks     x    top  fall box            picture   cell look           cells
ZV_SC7_V_ROW(Sc7Val20241A, 330,  kEvery30, 220, 110, 130, kSmallShotBox, VAL20241, 20,  Strip,         24)
ZV_SC7_V_ROW(Sc7Val401A,   860,  kEvery80, 170, 60,  120, kDropBox,      VAL401,   40,  CellPerColumn, 0)
ZV_SC7_V_ROW(Sc7Val401B,   860,  kEvery80, 250, 60,  120, kDropBox,      VAL401,   40,  CellPerColumn, 0)
ZV_SC7_V_ROW(Sc7Val401C,   860,  kEvery80, 90,  60,  120, kDropBox,      VAL401,   40,  CellPerColumn, 0)
ZV_SC7_V_ROW(Sc7Val401D,   860,  kEvery80, 330, 60,  120, kDropBox,      VAL401,   40,  CellPerColumn, 0)
#undef ZV_SC7_V_ROW

// Rows whose columns start side by side; only the outer ones drift.
ShotRecord Sc7Val20241B[Sc7VRowRecords];
constinit const VRowSet Sc7Val20241BSet = BossSideBySideRow(Sc7Val20241B, kBoss, 76, 40);
ZV_V_ROW_OPERATIONS(Sc7Val20241B)

ShotRecord Sc7Val20241C[Sc7VRowRecords];
constinit const VRowSet Sc7Val20241CSet = BossSideBySideRow(Sc7Val20241C, kBoss, 276, 20);
ZV_V_ROW_OPERATIONS(Sc7Val20241C)

namespace {

constexpr int kRingTicks[] = {30, 60, 120, 150, 180, 210, 240, 300, 330, 360};

}  // namespace

// Rings of thirty slow shots, 12 degrees apart, the first on the aim.
AimedShotRecord Sc7Val20241D[Sc7RingRecords];
constinit const AimedRingSet Sc7Val20241DSet =
    BossRing(Sc7Val20241D, {.owner = kBoss,
                            .ringSize = 30,
                            .muzzleX = 220,
                            .muzzleY = 190,
                            .speed = 100,
                            .period = 390,
                            .ticks = kRingTicks,
                            .restHeading = -3 * std::numbers::pi_v<float> / 580});
ZV_AIMED_RING_BOSS_OPERATIONS(Sc7Val20241D)

// Groups of two, three or four animated shots from one muzzle, opening into
// lanes. No attack of this boss launches them.
//                 set       n  owner  look           x    y
ZV_BOSS_SPLIT_DROP(Sc7Val1A, 2, kBoss, kAnimatedVal1, 222, 200)
ZV_BOSS_SPLIT_DROP(Sc7Val1B, 2, kBoss, kAnimatedVal1, 182, 110)
ZV_BOSS_SPLIT_DROP(Sc7Val1C, 2, kBoss, kAnimatedVal1, 242, 110)
ZV_BOSS_SPLIT_DROP(Sc7Val1D, 3, kBoss, kAnimatedVal1, 222, 200)
ZV_BOSS_SPLIT_DROP(Sc7Val1E, 3, kBoss, kAnimatedVal1, 172, 150)
ZV_BOSS_SPLIT_DROP(Sc7Val1F, 3, kBoss, kAnimatedVal1, 272, 150)
ZV_BOSS_SPLIT_DROP(Sc7Val1G, 3, kBoss, kAnimatedVal1, 142, 110)
ZV_BOSS_SPLIT_DROP(Sc7Val1H, 3, kBoss, kAnimatedVal1, 302, 110)
ZV_BOSS_SPLIT_DROP(Sc7Val1I, 4, kBoss, kAnimatedVal1, 222, 200)
