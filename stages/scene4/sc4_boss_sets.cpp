// The scene-4 boss's sets as rows. Offsets are from the boss's top-left
// corner; its picture is 440 wide.
#include "stages/scene4/sc4_boss_sets.h"

#include "game/game_state.h"
#include "game/sprite_assets.h"
#include "stages/common/boss_rings.h"
#include "stages/common/shared_boss_sets.h"
#include "stages/common/step_list.h"
#include "stages/scene4/sc4_boss.h"

namespace {

constexpr BulletOwner kBoss = BossOwner(Sc4BossState);
constexpr ShipBox kSmallShotBox{10, 30, 20, 30};

constexpr int kEvery30[] = {30, 60, 90, 120, 150, 180, 210, 240, 270, 300};
constexpr int kThreeByThree[] = {10, 20, 30, 60, 70, 80, 110, 120, 130, 140};
constexpr int kRingTicks[] = {20, 40, 60, 80, 100, 120};

}  // namespace

// Five columns in a V, middle lowest, spreading apart as they fall; the
// B to E rows also slide right.
#define ZV_SC4_V_ROW(set, cycle, volleyTicks, x, top, a, b, fall, side)                            \
  ShotRecord set[Sc4VRowRecords];                                                              \
  constinit const VRowSet set##Set = VRowOver(                                                 \
      set, {.volleys = 10, .columns = 5, .owner = kBoss, .period = cycle, .ticks = volleyTicks,     \
            .launchX = x, .rowY = {top, top + 23, top + 30, top + 23, top},                    \
            .drift = {-(a), -(b), 0, b, a}, .fallSpeed = fall, .sideways = side,               \
            .bombClear = true, .box = kSmallShotBox, .picture = &SpriteAssets::VALL20,         \
            .cellSize = 20, .look = VRowLook::Flat, .blit = DropBlit::Add});                   \
  ZV_V_ROW_OPERATIONS(set)

ZV_SC4_V_ROW(Sc4Vall20A, 340, kEvery30, 210, 170, 16, 8, 176, 0)
ZV_SC4_V_ROW(Sc4Vall20B, 170, kThreeByThree, 150, 90, 20, 10, 100, 90)
ZV_SC4_V_ROW(Sc4Vall20C, 170, kThreeByThree, 270, 90, 20, 10, 100, 90)
ZV_SC4_V_ROW(Sc4Vall20D, 370, kEvery30, 90, 50, 20, 10, 180, 45)
ZV_SC4_V_ROW(Sc4Vall20E, 370, kEvery30, 330, 50, 20, 10, 180, 45)
#undef ZV_SC4_V_ROW

// Split drops with the still VAL12 cell.
#define ZV_SC4_SPLIT_DROP(set, n, ox, oy, fall, a, b)                                           \
  ShotRecord set[n];                                                                           \
  constinit const SplitDropSet set##Set = SplitDropOver(                                       \
      set, {.owner = kBoss, .muzzleX = ox, .muzzleY = oy, .fallSpeed = fall, .rateA = a,       \
            .rateB = b, .picture = &SpriteAssets::VAL12, .animated = false});                  \
  ZV_SPLIT_DROP_OPERATIONS(set)

ZV_SC4_SPLIT_DROP(Sc4Val12A, 2, 212, 200, 140, 20, 0)
ZV_SC4_SPLIT_DROP(Sc4Val12B, 3, 212, 200, 220, 33, 0)
ZV_SC4_SPLIT_DROP(Sc4Val12C, 3, 182, 150, 220, 23, 0)
ZV_SC4_SPLIT_DROP(Sc4Val12D, 3, 282, 150, 220, 23, 0)
ZV_SC4_SPLIT_DROP(Sc4Val12E, 4, 232, 200, 210, 17, 30)
#undef ZV_SC4_SPLIT_DROP

// Rings of twelve shots, the first on the aim; nothing launches them, but
// they are moved and drawn where they are parked.
#define ZV_SC4_RING(set, x)                                                             \
  AimedShotRecord set[Sc4RingRecords];                                                  \
  constinit const AimedRingSet set##Set = BossRingOfTwelve(set, kBoss, x, 140, kRingTicks); \
  ZV_AIMED_RING_BOSS_OPERATIONS(set)

ZV_SC4_RING(Sc4Val20241A, 110)
ZV_SC4_RING(Sc4Val20241B, 310)
#undef ZV_SC4_RING

namespace {

// Kind after kind, in the reset's order, the second boss's drop pairs and
// V rows that this stage launches among them; the rings' random cells are
// drawn in it.
constexpr Step kParks[] = {
    Sc3Val405C_Park, Sc3Val405D_Park, Sc4Val20241A_Park, Sc4Val20241B_Park, Sc3Val405A_Park, Sc3Val405B_Park,
    Sc4Vall20A_Park, Sc4Vall20B_Park, Sc4Vall20C_Park, Sc4Vall20D_Park, Sc4Vall20E_Park,
    Sc4Val12A_Park,  Sc4Val12B_Park,  Sc4Val12C_Park,  Sc4Val12D_Park,  Sc4Val12E_Park,
};

constexpr Step kVRowMoves[] = {
    Sc4Vall20D_Move, Sc4Vall20E_Move, Sc4Vall20B_Move, Sc4Vall20C_Move, Sc4Vall20A_Move,
};

constexpr Step kMovesAndDraws[] = {
    Sc4Vall20D_Move,   Sc4Vall20D_Draw,   Sc4Vall20E_Move,   Sc4Vall20E_Draw,   Sc4Vall20B_Move,
    Sc4Vall20B_Draw,   Sc4Vall20C_Move,   Sc4Vall20C_Draw,   Sc4Vall20A_Move,   Sc4Vall20A_Draw,
    Sc4Val20241A_Move, Sc4Val20241A_Draw, Sc4Val20241B_Move, Sc4Val20241B_Draw,
    Sc4Val12A_Move,    Sc4Val12A_Draw,    Sc4Val12B_Move,    Sc4Val12B_Draw,    Sc4Val12C_Move,
    Sc4Val12C_Draw,    Sc4Val12D_Move,    Sc4Val12D_Draw,    Sc4Val12E_Move,    Sc4Val12E_Draw,
    Sc3Val405A_Move,   Sc3Val405A_Draw,   Sc3Val405B_Move,   Sc3Val405B_Draw,   Sc3Val405C_Move,
    Sc3Val405C_Draw,   Sc3Val405D_Move,   Sc3Val405D_Draw,
};

}  // namespace

void Sc4BossSets_Park() { Steps_Run(kParks); }

void Sc4BossSets_MoveAndDraw() {
  Steps_Run(kMovesAndDraws);
  if (ModeFlagB == 1) Steps_Run(kVRowMoves);
}
