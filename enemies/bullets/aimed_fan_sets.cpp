// The fifteen AimedFan sets of the common families, each a row of the list
// and its own records, with its named operations calling the kind.
#include "enemies/bullets/aimed_fan_sets.h"

#include "enemies/families/families.h"
#include "game/sprite_assets.h"

namespace {

// Every list row uses place 2 as centre: with 25 records (groups of 5) the fan turns -24 to +24
// degrees about the aim, and with 15 records (groups of 3) places 0, 1 and 2 turn -24, -12 and 0
// degrees.
constexpr int kFanCentre = 2;

}  // namespace

// Defines one set: its records table and a constinit row filled by position in AimedFanSet's field
// order, so k is written before speed and lands in aimOffset; cell, cells and restHeading keep
// their defaults (16, 16, AimedRestHeading), the ship box ends at 30 on both axes, and bomb
// clearing is on. The picture is held as the address of its SpriteAssets number, read only when
// drawn. Fire, Move, Draw and Park forward to the kind with that row.
#define ZV_AIMED_FAN_SELF(set, owner, n, ox, oy, speed, k, period, t0, t1, t2, t3, t4, picture, look, margin, \
                          boxLeft, boxTop, anim)                                                              \
  AimedShotRecord set[n];                                                                                     \
  constinit const AimedFanSet set##Set{set,                                                                   \
                                       n,                                                                     \
                                       FamilyOwner(owner),                                                        \
                                       ox,                                                                    \
                                       oy,                                                                    \
                                       k,                                                                     \
                                       speed,                                                                 \
                                       kFanCentre,                                                            \
                                       period,                                                                \
                                       {t0, t1, t2, t3, t4},                                                  \
                                       &SpriteAssets::picture,                                                \
                                       FanLook::look,                                                         \
                                       {margin, {boxLeft, 30, boxTop, 30}, true},                             \
                                       anim};                                                                 \
  void set##_Fire() { AimedFan_Fire(set##Set); }                                                              \
  void set##_Move() { AimedFan_Move(set##Set); }                                                              \
  void set##_Draw() { AimedFan_Draw(set##Set); }                                                              \
  void set##_Park() { AimedFan_Park(set##Set); }
// Adds FireOne to a SELF row; the header undefines its own macros of these names after use, so
// both can be defined again here before the list is expanded, then undefined again.
#define ZV_AIMED_FAN(set, owner, n, ox, oy, speed, k, period, t0, t1, t2, t3, t4, picture, look, margin, boxLeft, \
                     boxTop, anim)                                                                               \
  ZV_AIMED_FAN_SELF(set, owner, n, ox, oy, speed, k, period, t0, t1, t2, t3, t4, picture, look, margin, boxLeft,  \
                    boxTop, anim)                                                                                \
  void set##_FireOne(int i, int first) { AimedFan_FireOne(set##Set, i, first); }
#include "enemies/bullets/aimed_fan_list.h"
#undef ZV_AIMED_FAN
#undef ZV_AIMED_FAN_SELF
