// The seven FormationDrop sets, each a row of the list over its own records,
// with its named operations calling the kind.
#include "enemies/bullets/formation_drop_sets.h"

#include "enemies/families/families.h"
#include "game/sprite_assets.h"

namespace {

// Two columns 60 apart, two rows 30 apart; the upper corners of the opening
// square drift outward.
constexpr FormationBlock kSquare{4, {120, 120, 60, 60}, {90, 120, 120, 90}, {0, 0, 0, 0}};
constexpr FormationBlock kOpeningSquare{4, {120, 120, 60, 60}, {90, 120, 120, 90}, {20, 0, 0, -20}};
// Two columns 60 apart, three shots each at heights 60, 105 and 120; the
// upper two of each column drift outward, the top one twice as fast.
constexpr FormationBlock kOpeningColumns{
    6, {120, 120, 120, 60, 60, 60}, {60, 105, 120, 120, 105, 60}, {28, 14, 0, 0, -14, -28}};
// The same shape with the columns 200 apart, drifting inward.
constexpr FormationBlock kClosingColumns{
    6, {240, 240, 240, 40, 40, 40}, {60, 105, 120, 120, 105, 60}, {-28, -14, 0, 0, 14, 28}};

constexpr ShipBox kBox{10, 30, 20, 30};

}  // namespace

#define ZV_FORMATION_DROP(set, owner, n, block, fall, picture, cells, blit)                                  \
  ShotRecord set[n];                                                                                     \
  static_assert(block.count == n);                                                                       \
  constinit const FormationDropSet set##Set{set,   FamilyOwner(owner), &block, fall, &SpriteAssets::picture, cells, \
                                            DropBlit::blit, true, kBox};                                   \
  void set##_Fire() { FormationDrop_Fire(set##Set); }                                                    \
  void set##_Move() { FormationDrop_Move(set##Set); }                                                    \
  void set##_Draw() { FormationDrop_Draw(set##Set); }                                                    \
  void set##_Park() { FormationDrop_Park(set##Set); }
#include "enemies/bullets/formation_drop_list.h"
#undef ZV_FORMATION_DROP
