// The sixty StraightShot sets, each a row of the list and its own records,
// with its named operations calling the kind.
#include "enemies/bullets/straight_shot_sets.h"

#include "enemies/families/families.h"
#include "game/sprite_assets.h"

// Each list entry expands to its own record table of slots records, a constant row built by
// StraightShotRow, and four wrappers that pass that row to the kind. If slots differs from the
// owner table's size, the template cannot deduce N and the entry does not compile. Picture, way
// and anim are bare member names that the macro qualifies.
#define ZV_STRAIGHT_SHOT(set, owner, slots, picture, cells, ox, oy, fall, fallRandom, drift, way, bomb, \
                         boxTop, anim)                                                                 \
  ShotRecord set[slots];                                                                               \
  constinit const StraightShotSet set##Set =                                                           \
      StraightShotRow(set, owner, &SpriteAssets::picture, cells, ox, oy, fall, fallRandom, drift,     \
                      Drift::way, bomb, boxTop, ShotAnimStart::anim);                                  \
  void set##_Fire() { StraightShot_Fire(set##Set); }                                                   \
  void set##_Move() { StraightShot_Move(set##Set); }                                                   \
  void set##_Draw() { StraightShot_Draw(set##Set); }                                                   \
  void set##_Park() { StraightShot_Park(set##Set); }
#include "enemies/bullets/straight_shot_list.h"
#undef ZV_STRAIGHT_SHOT
