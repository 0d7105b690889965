// The StraightShot sets of the common families: each one's table of records,
// its row, and its operations by the set's name (Szak9Val13B_Fire,
// Szak9Val13B_Move, Szak9Val13B_Draw, and Szak9Val13B_Park for the reset).
#pragma once

#include "enemies/bullets/straight_shot.h"

#define ZV_STRAIGHT_SHOT(set, owner, slots, picture, cells, ox, oy, fall, fallRandom, drift, way, bomb, \
                         boxTop, anim)                                                                 \
  extern ShotRecord set[slots];                                                                        \
  extern const StraightShotSet set##Set;                                                               \
  void set##_Fire();                                                                                   \
  void set##_Move();                                                                                   \
  void set##_Draw();                                                                                   \
  void set##_Park();
#include "enemies/bullets/straight_shot_list.h"
#undef ZV_STRAIGHT_SHOT
