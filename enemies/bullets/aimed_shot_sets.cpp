// The eleven AimedShot sets, each a row of the list and its own records,
// with its named operations calling the kind.
#include "enemies/bullets/aimed_shot_sets.h"

#include "enemies/families/families.h"
#include "game/screen_layout.h"
#include "game/sprite_assets.h"

namespace {

// The look, bounds and ship box that a list row selects by one shape name.
struct AimedShape {
  AimedLook look;
  AimedBounds bounds;
  ShipBox box;
};
constexpr AimedShape Rotated30{{&SpriteAssets::VALL302, 30, 1},
                               {30, static_cast<float>(ScreenLayout.rightOffscreen)},
                               {0, 30, 10, 30}};
// Strip16 uses 16-pixel cells of a 24-cell strip, so Aimed_DrawLook draws it additively rather
// than rotated.
constexpr AimedShape Strip16{{&SpriteAssets::VAL16241, 16, 24}, {16, static_cast<float>(FieldX(620))}, {14, 30, 24, 30}};

}  // namespace

// AimedShotRow takes the records and owner arrays with the same N, so slots must equal the owner
// family's slot count or the row does not compile. The park rule is built from the anim and
// clearsAim columns.
#define ZV_AIMED_SHOT(set, owner, slots, ox, oy, speed, speedRandom, k, shape, anim, clearsAim)            \
  AimedShotRecord set[slots];                                                                            \
  constinit const AimedShotSet set##Set = AimedShotRow(set, owner, ox, oy, speed, speedRandom, k,         \
                                                       shape.look, shape.bounds, shape.box, {anim, clearsAim}); \
  void set##_Fire() { AimedShot_Fire(set##Set); }                                                        \
  void set##_Move() { AimedShot_Move(set##Set); }                                                        \
  void set##_Draw() { AimedShot_Draw(set##Set); }                                                        \
  void set##_Park() { AimedShot_Park(set##Set); }
#include "enemies/bullets/aimed_shot_list.h"
#undef ZV_AIMED_SHOT
