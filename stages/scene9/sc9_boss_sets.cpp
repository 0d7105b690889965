// The scene-9 boss's sets: V rows of five that open as they fall, and split
// drops from muzzles ten pixels left of the scene-3 boss's.
#include "stages/scene9/sc9_boss_sets.h"

#include "game/sprite_assets.h"
#include "stages/common/boss_falling_rows.h"
#include "stages/common/shared_boss_sets.h"
#include "stages/common/step_list.h"
#include "stages/scene9/sc9_boss.h"

namespace {

// Every bullet set in this file names this owner, the scene-9 boss's state block.
constexpr BulletOwner kBoss = BossOwner(Sc9BossState);
// The look that all nine split drops share: the VAL1 picture, animated.
constexpr BossSplitDropLook kAnimatedVal1{.picture = &SpriteAssets::VAL1, .animated = true};

// The box of the four 402 rows.
constexpr ShipBox kShotBox{0, 20, 0, 20};
// The box of the 20 row.
constexpr ShipBox kPelletBox{10, 30, 20, 30};

// Ten ticks, one per volley, 20 apart; the last, 200, falls inside the row's period of 230.
constexpr int kVall20Ticks[] = {20, 40, 60, 80, 100, 120, 140, 160, 180, 200};
// Ten ticks, one per volley, 60 apart; the last, 600, falls inside the rows' period of 660.
constexpr int kVal402Ticks[] = {60, 120, 180, 240, 300, 360, 420, 480, 540, 600};

}  // namespace

// Fifty records hold ten volleys of five columns each.
ShotRecord Sc9Vall20A[50];
// rowY is mirrored about the middle column, which sits lowest at 140. drift spreads the columns
// outwards: columns 0 and 4 get -20 and +20, and the middle one gets 0.
constinit const VRowSet Sc9Vall20ASet = VRowOver(Sc9Vall20A, {
    .volleys = 10, .columns = 5, .owner = kBoss, .period = 230, .ticks = kVall20Ticks, .launchX = 230,
    .rowY = {110, 133, 140, 133, 110}, .drift = {-20, -10, 0, 10, 20}, .fallSpeed = 130, .bombClear = true,
    .box = kPelletBox, .picture = &SpriteAssets::VALL20, .cellSize = 20, .look = VRowLook::Flat,
    .blit = DropBlit::Keyed});
// Defines the row's operations under its name, such as the _Park, _Move and _Draw used below.
ZV_V_ROW_OPERATIONS(Sc9Vall20A)

// The four 402 rows differ only in where they leave the boss; this stage
// draws them from the second load of their picture.
#define SC9_VAL402(name, x)                                                                                   \
  ShotRecord name[50];                                                                                        \
  constinit const VRowSet name##Set = VRowOver(name, {                                                        \
      .volleys = 10, .columns = 5, .owner = kBoss, .period = 660, .ticks = kVal402Ticks, .launchX = x,        \
      .rowY = {60, 83, 90, 83, 60}, .drift = {-20, -10, 0, 10, 20}, .fallSpeed = 120, .bombClear = true,      \
      .box = kShotBox, .picture = &SpriteAssets::VAL402_2, .cellSize = 40, .look = VRowLook::CellPerColumn, \
      .blit = DropBlit::Keyed});                                                                              \
  ZV_V_ROW_OPERATIONS(name)

SC9_VAL402(Sc9Val402A, 180)
SC9_VAL402(Sc9Val402B, 260)
SC9_VAL402(Sc9Val402C, 100)
SC9_VAL402(Sc9Val402D, 340)

#undef SC9_VAL402

ZV_BOSS_SPLIT_DROP(Sc9Val1A, 2, kBoss, kAnimatedVal1, 232, 200)
ZV_BOSS_SPLIT_DROP(Sc9Val1B, 2, kBoss, kAnimatedVal1, 202, 110)
ZV_BOSS_SPLIT_DROP(Sc9Val1C, 2, kBoss, kAnimatedVal1, 262, 110)
ZV_BOSS_SPLIT_DROP(Sc9Val1D, 3, kBoss, kAnimatedVal1, 232, 200)
ZV_BOSS_SPLIT_DROP(Sc9Val1E, 3, kBoss, kAnimatedVal1, 182, 150)
ZV_BOSS_SPLIT_DROP(Sc9Val1F, 3, kBoss, kAnimatedVal1, 282, 150)
ZV_BOSS_SPLIT_DROP(Sc9Val1G, 3, kBoss, kAnimatedVal1, 152, 110)
ZV_BOSS_SPLIT_DROP(Sc9Val1H, 3, kBoss, kAnimatedVal1, 312, 110)
ZV_BOSS_SPLIT_DROP(Sc9Val1I, 4, kBoss, kAnimatedVal1, 232, 200)

namespace {

// The V rows, the scene-8 ring set, then the split drops.
constexpr Step kParks[] = {
    Sc9Vall20A_Park, Sc9Val402A_Park, Sc9Val402B_Park, Sc9Val402C_Park, Sc9Val402D_Park,
    Sc8Val20241H_Park,
    Sc9Val1A_Park,   Sc9Val1B_Park,   Sc9Val1C_Park,   Sc9Val1D_Park,   Sc9Val1E_Park,
    Sc9Val1F_Park,   Sc9Val1G_Park,   Sc9Val1H_Park,   Sc9Val1I_Park,
};

// Each set's move comes right before its draw. The order is not the order of kParks: the 402 rows
// run C, D, A, B, then the 20 row, the scene-8 set and the drops.
constexpr Step kMovesAndDraws[] = {
    Sc9Val402C_Move, Sc9Val402C_Draw, Sc9Val402D_Move,   Sc9Val402D_Draw,   Sc9Val402A_Move, Sc9Val402A_Draw,
    Sc9Val402B_Move, Sc9Val402B_Draw, Sc9Vall20A_Move,   Sc9Vall20A_Draw,   Sc8Val20241H_Move, Sc8Val20241H_Draw,
    Sc9Val1A_Move,   Sc9Val1A_Draw,   Sc9Val1B_Move,     Sc9Val1B_Draw,     Sc9Val1C_Move,   Sc9Val1C_Draw,
    Sc9Val1D_Move,   Sc9Val1D_Draw,   Sc9Val1E_Move,     Sc9Val1E_Draw,     Sc9Val1F_Move,   Sc9Val1F_Draw,
    Sc9Val1G_Move,   Sc9Val1G_Draw,   Sc9Val1H_Move,     Sc9Val1H_Draw,     Sc9Val1I_Move,   Sc9Val1I_Draw,
};

}  // namespace

// Runs the parks in kParks's order.
void Sc9BossSets_Park() { Steps_Run(kParks); }

// Runs kMovesAndDraws from first to last.
void Sc9BossSets_MoveAndDraw() { Steps_Run(kMovesAndDraws); }
