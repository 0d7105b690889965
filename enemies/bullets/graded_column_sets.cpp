// The eleven GradedColumn sets, each a row of the list and its own records,
// with its named operations calling the kind.
#include "enemies/bullets/graded_column_sets.h"

#include "enemies/families/families.h"
#include "game/sprite_assets.h"

#define ZV_GRADED_COLUMN(set, owner, slots, picture, left, width, ox, oy, drift, slant, top, boxLeft)   \
  ShotRecord set[GradedColumnGroup * (slots)];                                                        \
  constinit const GradedColumnSet set##Set =                                                          \
      GradedColumnRow(set, owner, &SpriteAssets::picture, left, width, ox, oy, drift, slant, top, boxLeft); \
  void set##_Fire() { GradedColumn_Fire(set##Set); }                                                  \
  void set##_Move() { GradedColumn_Move(set##Set); }                                                  \
  void set##_Draw() { GradedColumn_Draw(set##Set); }                                                  \
  void set##_Park() { GradedColumn_Park(set##Set); }
#include "enemies/bullets/graded_column_list.h"
#undef ZV_GRADED_COLUMN
