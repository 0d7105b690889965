// The scene-7 boss's twin drops, V rows, ring and split drops as rows.
// Offsets are from the boss's top-left corner; its picture is 460 wide, so
// a 20-pixel shot at + 220 sits on its centre line.
#include "stages/scene7/sc7_falling_sets.h"

#include <numbers>

#include "game/sprite_assets.h"
#include "stages/scene7/sc7_boss.h"

namespace {

constexpr BulletOwner kBoss = BossOwner(Sc7BossState);
constexpr ShipBox kSmallShotBox{10, 30, 20, 30};
constexpr ShipBox kDropBox{0, 20, 0, 20};

constexpr int kDropTicks[DropPairPairs] = {10, 20, 30, 40, 50, 80, 90, 100, 110, 120};

}  // namespace

// Pairs of large drops either side of the centre line, falling straight.
#define ZV_SC7_DROP_PAIR(set, left, right, y)                                                           \
  ShotRecord set[DropPairRecords];                                                                      \
  constinit const DropPairSet<ShotRecord> set##Set{                                                     \
      .records = set, .fallField = &ShotRecord::vy, .owner = kBoss, .period = 140, .ticks = kDropTicks, \
      .leftX = left, .rightX = right, .launchY = y, .fallSpeed = 200, .drift = 0, .bombClear = true,   \
      .box = {-10, 30, 0, 30}, .picture = &SpriteAssets::VAL405, .leftCell = 120, .rightCell = 120,     \
      .cellSize = 40};                                                                                  \
  ZV_DROP_PAIR_BOSS_OPERATIONS(set)

//               set         left right y
ZV_SC7_DROP_PAIR(Sc7Val405A, 110, 310,  200)
ZV_SC7_DROP_PAIR(Sc7Val405B, 70,  350,  180)
#undef ZV_SC7_DROP_PAIR

namespace {

constexpr int kEvery30[] = {30, 60, 90, 120, 150, 180, 210, 240, 270, 300};
constexpr int kEvery80[] = {80, 160, 240, 320, 400, 480, 560, 640, 720, 800};
constexpr int kEvery10[] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

}  // namespace

// Volleys of five in a V, the middle shot lowest, opening as they fall. The
// glowing VAL20241 rows step through their strip; the VAL401 rows draw
// column k with cell k.
#define ZV_SC7_V_ROW(set, cycle, volleyTicks, x, top, fall, shipBox, strip, cell, shape, cells)                 \
  ShotRecord set[Sc7VRowRecords];                                                                       \
  constinit const VRowSet set##Set = VRowOver(                                                          \
      set, {.volleys = 10, .columns = 5, .owner = kBoss, .period = cycle, .ticks = volleyTicks,           \
            .launchX = x, .rowY = {top, top + 23, top + 30, top + 23, top}, .drift = {-20, -10, 0, 10, 20}, \
            .fallSpeed = fall, .bombClear = true, .box = shipBox, .picture = &SpriteAssets::strip,        \
            .cellSize = cell, .look = VRowLook::shape, .blit = DropBlit::Add,        \
            .stripCells = cells});                                                                      \
  ZV_V_ROW_OPERATIONS(set)

//           set           cycle ticks     x    top  fall box            picture   cell look           cells
ZV_SC7_V_ROW(Sc7Val20241A, 330,  kEvery30, 220, 110, 130, kSmallShotBox, VAL20241, 20,  Strip,         24)
ZV_SC7_V_ROW(Sc7Val401A,   860,  kEvery80, 170, 60,  120, kDropBox,      VAL401,   40,  CellPerColumn, 0)
ZV_SC7_V_ROW(Sc7Val401B,   860,  kEvery80, 250, 60,  120, kDropBox,      VAL401,   40,  CellPerColumn, 0)
ZV_SC7_V_ROW(Sc7Val401C,   860,  kEvery80, 90,  60,  120, kDropBox,      VAL401,   40,  CellPerColumn, 0)
ZV_SC7_V_ROW(Sc7Val401D,   860,  kEvery80, 330, 60,  120, kDropBox,      VAL401,   40,  CellPerColumn, 0)
#undef ZV_SC7_V_ROW

// Rows whose columns start 22 pixels apart; only the outer ones drift.
#define ZV_SC7_SIDE_BY_SIDE_ROW(set, x0, outerDrift)                                                      \
  ShotRecord set[Sc7VRowRecords];                                                                       \
  constinit const VRowSet set##Set = VRowOver(                                                          \
      set, {.volleys = 10, .columns = 5, .owner = kBoss, .period = 150, .ticks = kEvery10,                \
            .columnX = {x0, x0 + 22, x0 + 44, x0 + 66, x0 + 88}, .xPerColumn = true,                     \
            .rowY = {50, 73, 80, 73, 50}, .drift = {-(outerDrift), 0, 0, 0, outerDrift}, .fallSpeed = 180, \
            .bombClear = true, .box = kSmallShotBox, .picture = &SpriteAssets::VAL20241, .cellSize = 20,  \
            .look = VRowLook::Strip, .blit = DropBlit::Add, .stripCells = 24});                         \
  ZV_V_ROW_OPERATIONS(set)

ZV_SC7_SIDE_BY_SIDE_ROW(Sc7Val20241B, 76, 40)
ZV_SC7_SIDE_BY_SIDE_ROW(Sc7Val20241C, 276, 20)
#undef ZV_SC7_SIDE_BY_SIDE_ROW

namespace {

constexpr int kRingTicks[] = {30, 60, 120, 150, 180, 210, 240, 300, 330, 360};

}  // namespace

// Rings of thirty slow shots, 12 degrees apart, the first on the aim.
AimedShotRecord Sc7Val20241D[Sc7RingRecords];
constinit const AimedRingSet Sc7Val20241DSet{.records = Sc7Val20241D,
                                             .count = Sc7RingRecords,
                                             .ringSize = 30,
                                             .owner = kBoss,
                                             .offsetX = 220,
                                             .offsetY = 190,
                                             .aimOffset = 20,
                                             .speed = 100,
                                             .period = 390,
                                             .ticks = kRingTicks,
                                             .picture = &SpriteAssets::VAL20241,
                                             .bounds = {20, kSmallShotBox, true},
                                             .animRandom = 10,
                                             .cell = 20,
                                             .cells = 24,
                                             .restHeading = -3 * std::numbers::pi_v<float> / 580};
ZV_AIMED_RING_BOSS_OPERATIONS(Sc7Val20241D)

// Groups of two, three or four animated shots from one muzzle, opening into
// lanes. No attack of this boss launches them.
#define ZV_SC7_SPLIT_DROP(set, n, x, y, fall, a, b)                                                 \
  ShotRecord set[n];                                                                              \
  constinit const SplitDropSet set##Set = SplitDropOver(                                          \
      set, {.owner = kBoss, .muzzleX = x, .muzzleY = y, .fallSpeed = fall, .rateA = a, .rateB = b, \
            .picture = &SpriteAssets::VAL1, .animated = true});                                   \
  ZV_SPLIT_DROP_OPERATIONS(set)

//                set       n  x    y    fall a   b
ZV_SC7_SPLIT_DROP(Sc7Val1A, 2, 222, 200, 140, 15, 0)
ZV_SC7_SPLIT_DROP(Sc7Val1B, 2, 182, 110, 140, 15, 0)
ZV_SC7_SPLIT_DROP(Sc7Val1C, 2, 242, 110, 140, 15, 0)
ZV_SC7_SPLIT_DROP(Sc7Val1D, 3, 222, 200, 120, 13, 0)
ZV_SC7_SPLIT_DROP(Sc7Val1E, 3, 172, 150, 120, 13, 0)
ZV_SC7_SPLIT_DROP(Sc7Val1F, 3, 272, 150, 120, 13, 0)
ZV_SC7_SPLIT_DROP(Sc7Val1G, 3, 142, 110, 120, 13, 0)
ZV_SC7_SPLIT_DROP(Sc7Val1H, 3, 302, 110, 120, 13, 0)
ZV_SC7_SPLIT_DROP(Sc7Val1I, 4, 222, 200, 110, 7, 20)
#undef ZV_SC7_SPLIT_DROP
