// The third boss's falling sets and rings. Offsets are from the boss's
// top-left corner; a 16- or 20-pixel shot at + 212 or + 210 sits on the
// 440-pixel picture's centre line, a 40-pixel drop at + 200.
#include "stages/scene5/sc5_falling_sets.h"

#include "game/sprite_assets.h"
#include "stages/common/boss_falling_rows.h"
#include "stages/common/boss_rings.h"
#include "stages/scene5/sc5_boss.h"

namespace {

constexpr BulletOwner kBoss = BossOwner(Sc5BossState);
constexpr BossSplitDropLook kStillVal13{.picture = &SpriteAssets::VAL13, .animated = false};

constexpr ShipBox kSmallShotBox{10, 30, 20, 30};
constexpr int kColumns = 5, kVolleys = 10;

// Columns 0 to 4 drift at -100, -50, 0, +50, +100 px/s (five passes each).
#define ZV_SC5_DRIFT {-20, -10, 0, 10, 20}
#define ZV_SC5_HIGH_V {60, 83, 90, 83, 60}
#define ZV_SC5_LOW_V {30, 53, 60, 53, 30}

constexpr int kVall20ATicks[] = {10, 20, 30, 40, 50, 80, 90, 100, 120, 130};
constexpr int kVall20BCTicks[] = {10, 20, 30, 60, 70, 80, 110, 120, 130, 140};
constexpr int kVall20DETicks[] = {60, 120, 180, 240, 300, 360, 420, 480, 540, 600};
constexpr int kVal20241Ticks[] = {10, 20, 30, 40, 50, 80, 90, 100, 110, 120};

}  // namespace

// Volleys of five glowing shots in a V, the middle one lowest, spreading as
// they fall; the B and C volleys also slide to one side.
#define ZV_SC5_V_ROW(set, x, heights, cycle, volleyTicks, fall, slide, strip, shape, cellCount)           \
  ShotRecord set[kVolleys * kColumns];                                                                    \
  constinit const VRowSet set##Set{                                                                       \
      .records = set, .volleys = kVolleys, .columns = kColumns,                                           \
      .owner = BossOwner(Sc5BossState),                                                                   \
      .period = cycle, .ticks = volleyTicks, .launchX = x,                                                \
      .rowY = heights, .drift = ZV_SC5_DRIFT, .fallSpeed = fall, .sideways = slide,                       \
      .bombClear = true, .box = kSmallShotBox,                                                            \
      .picture = &SpriteAssets::strip, .cellSize = 20, .look = VRowLook::shape, .blit = DropBlit::Add,     \
      .stripCells = cellCount};                                                                           \
  ZV_V_ROW_OPERATIONS(set)

//           set           x    heights        cycle ticks           fall slide picture   look      cells
ZV_SC5_V_ROW(Sc5Vall20A,   210, ZV_SC5_HIGH_V, 150, kVall20ATicks,   210, 0,    VALL20,   Flat,     0)
ZV_SC5_V_ROW(Sc5Vall20B,   150, ZV_SC5_HIGH_V, 200, kVall20BCTicks,  110, +90,  VALL20,   Flat,     0)
ZV_SC5_V_ROW(Sc5Vall20C,   270, ZV_SC5_HIGH_V, 200, kVall20BCTicks,  110, -90,  VALL20,   Flat,     0)
ZV_SC5_V_ROW(Sc5Vall20D,   90,  ZV_SC5_LOW_V,  720, kVall20DETicks,  280, 0,    VALL20,   Flat,     0)
ZV_SC5_V_ROW(Sc5Vall20E,   330, ZV_SC5_LOW_V,  720, kVall20DETicks,  280, 0,    VALL20,   Flat,     0)
// Nothing launches these two.
ZV_SC5_V_ROW(Sc5Val20241E, 180, ZV_SC5_LOW_V,  200, kVal20241Ticks,  250, +30,  VAL20241, Strip,    24)
ZV_SC5_V_ROW(Sc5Val20241F, 240, ZV_SC5_LOW_V,  200, kVal20241Ticks,  250, +30,  VAL20241, Strip,    24)
#undef ZV_SC5_V_ROW
#undef ZV_SC5_DRIFT
#undef ZV_SC5_HIGH_V
#undef ZV_SC5_LOW_V

// Pairs of large drops either side of the centre line; the C pairs drift
// apart as they fall.
#define ZV_SC5_DROP_PAIR(set, left, right, y, apart)                   \
  ShotRecord set[DropPairRecords];                                     \
  constinit const DropPairSet<ShotRecord> set##Set =                   \
      BossTwinDrops(set, BossOwner(Sc5BossState), left, right, y, apart); \
  ZV_DROP_PAIR_BOSS_OPERATIONS(set)

//               set         left right y    drift
ZV_SC5_DROP_PAIR(Sc5Val405A, 120, 280,  200, 0)
ZV_SC5_DROP_PAIR(Sc5Val405B, 100, 300,  180, 0)
ZV_SC5_DROP_PAIR(Sc5Val405C, 80,  320,  180, 20)
#undef ZV_SC5_DROP_PAIR

// Groups of two, three or four small shots from one muzzle, opening into
// lanes; the still cell of VAL13.
//                 set        n  owner  look         x    y
ZV_BOSS_SPLIT_DROP(Sc5Val13A, 2, kBoss, kStillVal13, 212, 200)
ZV_BOSS_SPLIT_DROP(Sc5Val13B, 2, kBoss, kStillVal13, 182, 110)
ZV_BOSS_SPLIT_DROP(Sc5Val13C, 2, kBoss, kStillVal13, 242, 110)
ZV_BOSS_SPLIT_DROP(Sc5Val13D, 3, kBoss, kStillVal13, 212, 200)
ZV_BOSS_SPLIT_DROP(Sc5Val13E, 3, kBoss, kStillVal13, 162, 150)
ZV_BOSS_SPLIT_DROP(Sc5Val13F, 3, kBoss, kStillVal13, 262, 150)
ZV_BOSS_SPLIT_DROP(Sc5Val13G, 3, kBoss, kStillVal13, 132, 110)
ZV_BOSS_SPLIT_DROP(Sc5Val13H, 3, kBoss, kStillVal13, 292, 110)
ZV_BOSS_SPLIT_DROP(Sc5Val13I, 4, kBoss, kStillVal13, 212, 200)

namespace {

constexpr int kRingTicks[] = {30, 60, 90, 120, 150, 180};

}  // namespace

// Rings of twelve shots, the first on the aim; nothing launches them, but
// they are moved and drawn where they are parked.
#define ZV_SC5_RING(set, x)                                                                  \
  AimedShotRecord set[Sc5RingRecords];                                                       \
  constinit const AimedRingSet set##Set = BossRingOfTwelve(set, BossOwner(Sc5BossState), x, 250, kRingTicks); \
  ZV_AIMED_RING_BOSS_OPERATIONS(set)

ZV_SC5_RING(Sc5Val20241A, 110)
ZV_SC5_RING(Sc5Val20241B, 310)
#undef ZV_SC5_RING
